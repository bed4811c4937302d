/*
 * Tests the battle season from the arithmetic of its reward track up to whole journeys through the
 * lobby, the season window, its shop and the bank. Most tests set the account on the local server
 * first, then open the window, tap, and compare what the server stored with what the columns show.
 * Server edits do not pass through the client, so a window has to be opened after them to show
 * them. Loading and column making go on over several frames, which is why nearly every step ends
 * in a wait for a window or for idleness.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_social/season/ui_battle_season_window.h"
#include "common/content/progression_content.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/enum_names.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;
using ServerSeason = MetaSeasonsListResponse::BattleSeason;

// The level at which the tests expect the season to be open. A newly started account is below it,
// as the badge test checks.
constexpr int SeasonLevel = 4;

struct Season : GameTest {
    // Level and gold are set on the server and in the client's model alike, because the lobby is
    // already running with its own values when the account is edited.
    void StartInSeason(int gold = 2000) {
        StartInLobby();
        server.Edit([gold](LocalServer::Account& account) {
            account.model.level = SeasonLevel;
            account.model.money[MoneyType::Gold] = gold;
        });
        System<MetaModel>().UserLevel.Set(SeasonLevel);
        System<MetaModel>().Money.Set(MoneyType::Gold, gold);
    }
    // The season's record on the server. The lobby has asked for the list, so the record is there.
    ServerSeason Stored() const {
        // The result is a copy of the record, so it does not follow later changes: call this again
        // after each action.
        const auto seasons = server.Stored().seasons;
        return seasons.begin()->second.state;
    }
    void EditSeason(const std::function<void(ServerSeason&)>& edit) {
        server.Edit([&](LocalServer::Account& account) { edit(account.seasons.begin()->second.state); });
    }
    // Cuts the held passes down to the first, the basic one, which keeps its taken rewards, and
    // then adds the given pass with none taken. Only the server's record changes, so open the
    // window afterwards.
    void SetSeason(int progress, const std::string& pass = "") {
        EditSeason([&](ServerSeason& season) {
            season.progress = progress;
            season.passes.resize(1);
            if (!pass.empty()) season.passes.push_back({pass, {}});
        });
    }
    // The reference points into the given season and must not outlive it. Passing a temporary from
    // Stored() works only within a single expression.
    static const std::vector<int>& Taken(const ServerSeason& season, const std::string& pass) {
        for (const auto& held : season.passes) {
            if (held.contentId == pass) return held.rewards;
        }
        // A pass that is not held counts as one with nothing taken, and the static vector gives
        // the returned reference something lasting to refer to.
        static const std::vector<int> none;
        return none;
    }
    // The window has to exist already, since the pointer is dereferenced without a check. An
    // instance of another type ends the test with std::bad_cast.
    static UIBattleSeasonWindow& Window() {
        return dynamic_cast<UIBattleSeasonWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonWindow));
    }
    // Columns are added over several frames, and at() throws for one that is not made yet. Wait
    // for idleness before asking for a column far along the track.
    static UIBattleSeasonTupleView& Column(int index) { return *Window().SeasonView().ItemViews().at(index); }
    void WaitUntilIdle() {
        // The spinner goes before everything has settled, so some further frames are run. Tests
        // count on the track being whole after this.
        WaitFor("no spinner", [] { return TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
    }
    void OpenSeason() {
        UIStack::Instance().Open<UIBattleSeasonWindow>();
        WaitForWindow(UIWindowId::BattleSeasonWindow);
        WaitUntilIdle();
    }
    // Waits for the reward window to appear before it taps, so it also proves that a reward was
    // shown. It ends idle because the season window is used again straight after.
    void CloseReward() {
        WaitForWindow(UIWindowId::RewardWindow);
        finger.Tap("closeButton");
        WaitFor("the reward to close", [] { return !IsOpen(UIWindowId::RewardWindow); });
        WaitUntilIdle();
    }
    // Moves both clocks together without a request, so the client's countdown agrees with the
    // server's at once.
    void Advance(std::chrono::milliseconds time) {
        server.Clock.Advance(time);
        System<TimeSystem>().SyncTime(server.Clock.Now());
    }
    // The end of the first season in the content, in milliseconds, on the same scale as the
    // server's clock.
    std::int64_t SeasonEnd() const {
        const auto& season = GetContent<BattleSeasonContentDataCollection>().GetValues().front();
        return season.startTime + season.duration;
    }
};

TEST(SeasonTrack, HighlightsColumnOneAndEveryFifthAndScrollsToAColumnsStart) {
    // Indexes count from zero, so columns 1, 5, 10, 15 and 20 are the indexes 0, 4, 9, 14 and 19.
    // Index 20 is column 21 and stays plain.
    for (const auto& [index, highlighted] : std::vector<std::pair<int, bool>>{
             {0, true}, {1, false}, {3, false}, {4, true}, {9, true}, {14, true}, {19, true}, {20, false}}) {
        EXPECT_EQ(IsHighlightedColumn(index), highlighted) << index;
    }
    // Both results fit a margin of 3 and a gap of 6 between columns: 3 + 3 * (100 + 6) = 321, and
    // 3 for the first column.
    EXPECT_FLOAT_EQ(UIBattleSeasonView::TargetScroll(100, 3), 321);
    EXPECT_FLOAT_EQ(UIBattleSeasonView::TargetScroll(100, 0), 3);
}

// Every column that starts left of the track's right edge, and one more.
TEST(SeasonTrack, CountsTheColumnsInView) {
    struct Case {
        float Track, Column, Scroll;
        std::size_t Columns;
    };
    // Columns start at 3 and then every 136 + 6 = 142 units. With a track of 145 only the start at
    // 3 lies left of the edge, which gives 1 + 1 = 2, while at 146 the start at 145 counts too and
    // gives 3. Scrolled by 426, the edge is at 776 + 426 = 1202 with nine starts before it, so 10.
    // A width of -6 makes the step zero and must give 0 columns.
    for (const auto& [track, column, scroll, columns] : std::vector<Case>{{776, 136, 0, 7},
                                                                          {776, 136, 426, 10},
                                                                          {145, 136, 0, 2},
                                                                          {146, 136, 0, 3},
                                                                          {0, 136, 0, 1},
                                                                          {776, -6, 0, 0}}) {
        EXPECT_EQ(UIBattleSeasonView::ColumnsInView(track, column, scroll), columns)
            << track << " " << column << " " << scroll;
    }
}

// So that a longer season opens as fast as a short one.
TEST_F(Season, TheTrackMakesTheColumnsInViewAtOnceAndTheRestInTheFramesAfter) {
    StartInSeason();
    UIStack::Instance().Open<UIBattleSeasonWindow>();
    // Stops as soon as the season is there. Waiting for idleness here would let the remaining
    // columns be made, and the partly built track could no longer be seen.
    WaitFor("the season", [] { return IsOpen(UIWindowId::BattleSeasonWindow) && Window().ActiveSeason(); });
    const UIBattleSeasonView& track = Window().SeasonView();
    const std::size_t total = GetContent<BattlePassContentDataCollection>().GetValue("pass_basic").passItems.size();
    // Computed from the real sizes on screen, so the expectation follows the layout instead of a
    // fixed number.
    const std::size_t inView = UIBattleSeasonView::ColumnsInView(
        track.ScrollRect().Size().x, track.ItemViews().front()->Root().Size().x, track.ScrollRect().Position());
    EXPECT_GE(track.ItemViews().size(), inView);
    EXPECT_LT(track.ItemViews().size(), total);
    WaitUntilIdle();
    ASSERT_TRUE(track.IsWhole());
    // Also proves the order: columns made in later frames must continue the positions of the first
    // ones without a gap or a repeat.
    for (std::size_t index = 0; index < total; ++index) {
        EXPECT_EQ(Column(static_cast<int>(index)).TopPositionView().Position().Index, static_cast<int>(index));
    }
}

// The track is cut at the preview's panel; its cut ends are shaded, as the marathon's and the league's are.
TEST_F(Season, TheTracksCutEndsAreShaded) {
    StartInSeason();
    OpenSeason();
    WaitUntilIdle();
    ui::ScrollView& strip = Window().SeasonView().ScrollRect();
    // With nothing to scroll, the start, middle and end would be one position and the three checks
    // below would contradict each other.
    ASSERT_GT(strip.Range(), 0);
    // First the start's shade, then the end's. A shade is expected only on a side where more of
    // the track is hidden.
    const auto shades = [] {
        return std::pair(TryFindShown("startShade") != nullptr, TryFindShown("endShade") != nullptr);
    };
    strip.SetPosition(0);
    Step(2);
    EXPECT_EQ(shades(), std::pair(false, true)) << "the first stage is in view";
    strip.SetPosition(strip.Range() / 2);
    Step(2);
    EXPECT_EQ(shades(), std::pair(true, true));
    strip.SetPosition(strip.Range());
    Step(2);
    EXPECT_EQ(shades(), std::pair(true, false)) << "the last stage is in view";
}

TEST_F(Season, TrackHasAColumnForEveryPositionAndItsLowerRowIsTheHeldPass) {
    StartInSeason();
    SetSeason(300);
    OpenSeason();
    const auto& basic = GetContent<BattlePassContentDataCollection>().GetValue("pass_basic");
    ASSERT_EQ(Window().SeasonView().ItemViews().size(), basic.passItems.size());
    // Without a bought pass the lower row advertises the ultra one.
    EXPECT_EQ(Column(0).BottomPositionView().Position().PassId, "pass_ultra") << "nothing bought";
    // Reached, but the pass is not held: only the basic row can be taken.
    EXPECT_EQ(Column(2).TopPositionView().Position().GetState(), BattlePassPositionState::Available);
    EXPECT_EQ(Column(2).BottomPositionView().Position().GetState(), BattlePassPositionState::NotAvailable);
    EXPECT_EQ(ShownText("stageView/progressText"), "<color=#FFAF00>4</color> / 15");
    EXPECT_TRUE(FindShown("basicHint").IsShown());

    // The record changes while the window is open, so the window is opened again to show the
    // premium pass.
    SetSeason(300, "pass_premium");
    OpenSeason();
    EXPECT_EQ(Column(0).BottomPositionView().Position().PassId, "pass_premium");
    EXPECT_EQ(Column(2).BottomPositionView().Position().GetState(), BattlePassPositionState::Available);
    EXPECT_TRUE(FindShown("premiumHint").IsShown());

    // A longer season is not cut off: a second opening reuses and adds to the columns.
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
    OpenSeason();
    EXPECT_EQ(Window().SeasonView().ItemViews().size(), basic.passItems.size());
}

TEST_F(Season, AReachedRewardIsTakenOnceAndOthersAreOnlyPreviewed) {
    StartInSeason();
    SetSeason(100, "pass_premium");
    OpenSeason();
    // The focus is the first position not taken, on either row.
    EXPECT_TRUE(Column(0).TopPositionView().Root().Find("icon_selection").IsActive());

    // Counted before the tap, so that the check is about this tap alone and not about earlier
    // requests.
    const int requests = server.RequestCount(MetaApiTakeSeasonReward);
    finger.Tap(Column(2).TopPositionView().ActionButton());
    WaitUntilIdle();
    EXPECT_EQ(server.RequestCount(MetaApiTakeSeasonReward), requests) << "not reached";
    EXPECT_TRUE(Column(2).TopPositionView().Root().Find("icon_selection").IsActive());
    EXPECT_FALSE(Column(0).TopPositionView().Root().Find("icon_selection").IsActive());
    // The preview has to show the same amount as the tapped position, even though that one cannot
    // be taken yet.
    EXPECT_EQ(ShownText("previewView/amount"), Column(2).TopPositionView().Root().Find<ui::Text>("title").GetText());

    // Read before the tap and used twice: the first take must add 200 once, and the second press
    // must leave the sum as it is.
    const int silver = *server.Stored().model.money.Find(MoneyType::Silver);
    finger.Tap(Column(0).TopPositionView().ActionButton());
    CloseReward();
    // Taken rewards are stored as positions on the track counted from zero, so 0 is the first
    // column.
    EXPECT_THAT(Taken(Stored(), "pass_basic"), testing::ElementsAre(0));
    EXPECT_EQ(*server.Stored().model.money.Find(MoneyType::Silver), silver + 200);
    EXPECT_EQ(Column(0).TopPositionView().Position().GetState(), BattlePassPositionState::Taken);
    EXPECT_TRUE(Column(0).TopPositionView().Root().Find("icon_taken").IsActive());

    // The premium row's first reward is next.
    EXPECT_TRUE(Column(0).BottomPositionView().Root().Find("icon_selection").IsActive());

    // Taken: a second press asks for nothing.
    finger.Tap(Column(0).TopPositionView().ActionButton());
    WaitUntilIdle();
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    EXPECT_THAT(Taken(Stored(), "pass_basic"), testing::ElementsAre(0));
    EXPECT_EQ(*server.Stored().model.money.Find(MoneyType::Silver), silver + 200);

    finger.Tap(Column(0).BottomPositionView().ActionButton());
    CloseReward();
    // Each pass keeps its own list, so the same position 0 is taken a second time here, now in the
    // premium row.
    EXPECT_THAT(Taken(Stored(), "pass_premium"), testing::ElementsAre(0));
}

TEST_F(Season, ARefusedTakeChangesNothingAndSaysSo) {
    StartInSeason();
    SetSeason(100);
    OpenSeason();
    // Set after the window has loaded, so that the take is what fails and not the opening.
    server.Disturb(MetaApiTakeSeasonReward, {.Status = 500});
    finger.Tap(Column(0).TopPositionView().ActionButton());
    WaitUntilIdle();
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    EXPECT_THAT(Taken(Stored(), "pass_basic"), testing::IsEmpty());
    // After the refusal the position must still be offered, or the player could not try again.
    EXPECT_EQ(Column(0).TopPositionView().Position().GetState(), BattlePassPositionState::Available);
    EXPECT_EQ(ShownText("messageText"), "The server is not available. Try again later");
}

TEST_F(Season, BoostsBuyAStageForGoldAndShortGoldLeadsToTheBank) {
    // Gold for exactly one boost: the first costs 75 and leaves 25, which no longer covers the
    // next.
    StartInSeason(100);
    SetSeason(100);
    OpenSeason();
    EXPECT_EQ(ShownText("boostView/productText"), "<sprite name=battlepass>+90");
    // A price that cannot be paid is red on a dark face of its own, whatever the button's colour.
    const auto shortFace = [] { return FindShown("boostView/priceButton").Find("shortFace").IsActive(); };
    EXPECT_FALSE(shortFace());
    finger.Tap("boostView/priceButton");
    WaitUntilIdle();
    // The boost adds the 90 its label promised: 100 + 90 = 190.
    EXPECT_EQ(Stored().progress, 190);
    EXPECT_EQ(*server.Stored().model.money.Find(MoneyType::Gold), 25);
    EXPECT_TRUE(shortFace());
    EXPECT_EQ(ShownText("stageView/progressText"), "<color=#FFAF00>3</color> / 15");

    finger.Tap("boostView/priceButton");
    WaitForWindow(UIWindowId::BankWindow);
    // The tap that led to the bank bought nothing, so progress stays at 190.
    EXPECT_EQ(Stored().progress, 190);
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
}

TEST_F(Season, PastTheLastStageABoostOnlyAddsSeasonCurrencyAndLeavesTheTrack) {
    StartInSeason();
    // Far enough to be past the last stage, with 70 of the progress already shown as season
    // currency.
    SetSeason(2100);
    OpenSeason();
    EXPECT_TRUE(FindShown("seasonMoneyView").IsShown());
    EXPECT_EQ(ShownText("seasonMoneyView/currencyText"), "70");
    EXPECT_FALSE(FindShown("upgradeView/actionButton").IsInteractable());
    // A copy of the pointers. Comparing them after the purchase compares addresses, so columns
    // rebuilt with equal content would still fail.
    const std::vector<UIBattleSeasonTupleView*> columns = Window().SeasonView().ItemViews();

    finger.Tap("boostView/priceButton");
    WaitUntilIdle();
    EXPECT_EQ(Stored().progress, 2100 + 210);
    // The 210 added to the progress come out as 210 more currency: 70 + 210 = 280.
    EXPECT_EQ(ShownText("seasonMoneyView/currencyText"), "280");
    EXPECT_EQ(Window().SeasonView().ItemViews(), columns) << "the same columns, not rebuilt";
}

TEST_F(Season, PassesAreSoldOnceAndAHeldPassDisablesBothCards) {
    StartInSeason(1000);
    OpenSeason();
    finger.Tap("upgradeView/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonBuyWindow);
    // This reference is used again after the window has closed and reopened, so the test relies on
    // UISystem keeping the same instance.
    const auto& buy =
        dynamic_cast<UIBattleSeasonBuyWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonBuyWindow));
    EXPECT_TRUE(buy.PremiumPassView().PriceButton().Button().IsInteractable());
    EXPECT_TRUE(buy.UltraPassView().PriceButton().Button().IsInteractable());

    finger.Tap(buy.PremiumPassView().PriceButton().Button());
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitUntilIdle();
    // The basic pass and the bought one. The price of 400 leaves 600 of the 1000 gold.
    EXPECT_EQ(Stored().passes.size(), 2U);
    EXPECT_EQ(Stored().passes.back().contentId, "pass_premium");
    EXPECT_EQ(*server.Stored().model.money.Find(MoneyType::Gold), 600);
    EXPECT_EQ(Column(0).BottomPositionView().Position().PassId, "pass_premium");

    finger.Tap("upgradeView/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonBuyWindow);
    EXPECT_FALSE(buy.PremiumPassView().PriceButton().Button().IsInteractable());
    EXPECT_EQ(buy.PremiumPassView().PriceButton().Text(), "Bought");
    // The server holds one pass beside the basic one: the ultra card can no longer be pressed.
    EXPECT_FALSE(buy.UltraPassView().PriceButton().Button().IsInteractable());
    EXPECT_EQ(buy.UltraPassView().PriceButton().Text(), "Another pass held");
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
}

TEST_F(Season, AShortPassPriceLeadsToTheBankAndBackToThePasses) {
    StartInSeason(100);
    OpenSeason();
    finger.Tap("upgradeView/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonBuyWindow);
    finger.Tap("premiumPassView/actionButton");
    WaitForWindow(UIWindowId::BankWindow);
    // Still just the basic pass: going to the bank is not a purchase.
    EXPECT_EQ(Stored().passes.size(), 1U);
    WaitUntilIdle();
    finger.Tap("backButton");
    // Back from the bank leads to the passes and not past them to the season window, so the player
    // can go on buying.
    WaitForWindow(UIWindowId::BattleSeasonBuyWindow);
}

TEST_F(Season, TheLobbysButtonCarriesABadgeWhileARewardWaitsOnceTheSeasonIsOpen) {
    // Starts in the plain lobby, not through StartInSeason, because the first check needs an
    // account below the season's level.
    StartInLobby();
    // Searching from the lobby's root also finds elements that are not active, which lets the test
    // ask for their state. TryFindShown would only return null for them.
    ui::Element& lobby = UISystem::Instance().TryGetInstance(UIWindowId::MainWindow)->Root();
    WaitFor("the season's button", [&lobby] { return lobby.Find("battleSeasonWidget/timerText").IsActive(); });
    EXPECT_FALSE(lobby.Find("battleSeasonWidget/notificationImage").IsActive()) << "not open at this level";

    server.Edit([](LocalServer::Account& account) { account.model.level = SeasonLevel; });
    System<MetaModel>().UserLevel.Set(SeasonLevel);
    OpenSeason();
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the badge", [] { return TryFindShown("battleSeasonWidget/notificationImage") != nullptr; });
    // Marks the first reward as taken on the server only. The window is then opened once more so
    // that the client learns of it before the lobby is checked.
    EditSeason([](ServerSeason& season) { season.passes.front().rewards = {0}; });
    UIStack::Instance().Open<UIBattleSeasonWindow>();
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::MainWindow);
    // A missing badge cannot be waited for, so the lobby gets a second in which a wrong one would
    // have time to appear.
    StepFor(1s);
    EXPECT_EQ(TryFindShown("battleSeasonWidget/notificationImage"), nullptr) << "the first reward is taken";
}

TEST_F(Season, ASeasonThatRunsOutWhileTheLobbyIsOpenClosesItsWayIn) {
    StartInSeason();
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the season's button", [] { return FindShown("battleSeasonWidget/actionButton").IsInteractable(); });
    finger.Tap("battleSeasonWidget/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitUntilIdle();

    // The open window sees the end, says so and goes back to the lobby, whose button is then disabled.
    Advance(std::chrono::milliseconds(SeasonEnd() - server.Clock.Now() + 1000));
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_FALSE(FindShown("battleSeasonWidget/actionButton").IsInteractable());
    EXPECT_EQ(TryFindShown("battleSeasonWidget/notificationImage"), nullptr);

    // Opened all the same, it and the season's store find no season, and say so.
    OpenSeason();
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleSeasonWindow));
    EXPECT_EQ(ShownText("messageText"), "The season is over");
    // The store is given the lobby as an argument and must end up there too, after it has briefly
    // been on top.
    UIStack::Instance().Open<UIBattleSeasonStoreWindow>(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleSeasonStoreWindow));
}

TEST_F(Season, TheTimeLeftIsCountedInWholeSecondsRoundedUp) {
    StartInSeason();
    OpenSeason();
    // Leaves 1500 ms. Rounded up that is 2 seconds, while cutting the fraction would show 1.
    Advance(std::chrono::milliseconds(SeasonEnd() - server.Clock.Now() - 1500));
    Step(3);
    EXPECT_THAT(ShownText("timeView/seasonTimer"), testing::HasSubstr("2s"));
}

TEST_F(Season, TheInvitationQueuesTheSeasonWindowOnlyOnItsAction) {
    StartInSeason();
    // "back" stands for the back gesture and is no button's name. The action comes last because it
    // leaves the season window open, and the other two passes expect that window to be closed.
    for (const std::string_view press : {"closeButton", "back", "actionButton"}) {
        const auto queue = std::make_shared<UIQueue>();
        // The model receives the queue it is shown in, so that its action can put the season
        // window in the same queue.
        queue->Add<UIBattleSeasonIncentiveWindow>(
            std::make_shared<UIBattleSeasonIncentiveWindowModel>(Machine(), queue));
        bool done = false;
        // Subscribed before Execute, so the end of the queue cannot be missed. The flag is
        // declared before the subscription and therefore outlives it.
        const Subscription finished = queue->Finished.Subscribe([&done] { done = true; });
        queue->Execute();
        WaitForWindow(UIWindowId::BattleSeasonIncentiveWindow);
        if (press == "back") {
            finger.Back();
        } else {
            finger.Tap(press);
        }
        if (press == "actionButton") {
            WaitForWindow(UIWindowId::BattleSeasonWindow);
            EXPECT_FALSE(done) << "the queue waits for the season window";
        } else {
            WaitFor("the queue to end", [&done] { return done; });
            EXPECT_FALSE(IsOpen(UIWindowId::BattleSeasonWindow)) << press;
        }
    }
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
