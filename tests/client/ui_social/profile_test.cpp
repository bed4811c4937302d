/*
 * Checks the profile, league and rating windows against a test server, mostly by opening a window
 * through the UI stack, waiting for its spinner to go and reading the elements shown. State is
 * changed in the client's MetaModel or in the server's account, and the window is then opened anew
 * to show it. Failures and delays are armed with Disturb before the opening that sends the
 * request. Ratios, reward texts and track positions come from functions that are called directly,
 * without a window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/content/content_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_profile_panels.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "common/content/progression_content.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"
#include "tests/support/rivals.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

struct Profile : GameTest {
    Profile() { StartInLobby(); }

    MetaModel& User() const { return System<MetaModel>(); }
    // The missing spinner is what counts as idle, so this tells something only once the window is
    // open: before that the condition already holds.
    void WaitUntilIdle() {
        WaitFor("the window to be free", [] { return !TryFindShown("spinner"); });
    }
    // The order matters: the window has to be there before its spinner can be waited for, and the
    // three steps after that let the view follow the answer before a test reads it.
    template <class View, class... Args>
    void OpenAndSettle(Args&&... args) {
        UIStack::Instance().Open<View>(std::forward<Args>(args)...);
        WaitForWindow(View::Id);
        WaitUntilIdle();
        Step(3);
    }
    // A row counts when it is shown and its "activeGroup", if it has one, is shown too. A row left
    // in place with that group hidden is therefore not counted: three visible rows, one of them
    // with a hidden group, give 2.
    std::size_t ShownRows(std::string_view anchor) {
        std::size_t shown = 0;
        for (ui::Element* row : FindShown(anchor).Children()) {
            ui::Element* content = row->TryFind("activeGroup");
            shown += row->IsShown() && (!content || content->IsShown()) ? 1 : 0;
        }
        return shown;
    }
};

// With no losses the first number itself is the ratio, so 10 and 0 give "10.0" and nothing is
// divided by zero. Otherwise the quotient has one decimal: 5 / 2 is "2.5" and 1 / 3 is "0.3". Both
// ratios follow the same rule and share the table.
TEST_F(Profile, RatiosCountTheKillsAndVictoriesWhenNothingWasLost) {
    for (const auto& [kills, deaths, text] : {std::tuple{10, 0, "10.0"}, {0, 0, "0.0"}, {5, 2, "2.5"}, {1, 3, "0.3"}}) {
        EXPECT_EQ(UIProfileWindowGeneralGroup::KillDeathRatio(kills, deaths), text) << kills << "/" << deaths;
        EXPECT_EQ(UIProfileWindowGeneralGroup::WinLossRatio(kills, deaths), text) << kills << "/" << deaths;
    }
}

TEST_F(Profile, OpensFromTheLobbyOnItsFirstTabAndBlockedTabsStayShut) {
    // A tap that comes with the lobby's appearance is not taken for a choice.
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    Step();
    finger.Tap("profileButton");
    Step(3);
    EXPECT_FALSE(IsOpen(UIWindowId::ProfileWindow));
    // The lobby's buttons answer once it has been up for a while. After 400 ms the same tap opens
    // the window.
    StepFor(400ms);
    finger.Tap("profileButton");
    WaitForWindow(UIWindowId::ProfileWindow);
    WaitUntilIdle();

    // A new player has fought nothing: no ratios, whatever the kills.
    for (const char* label : {"userKDRatioText", "userWLRatioText", "userRatingText"}) {
        EXPECT_EQ(ShownText(label), "No battles yet") << label;
    }
    EXPECT_EQ(ShownText("userExperienceText"), "0 / 100");
    auto& tabs = FindShown("categorySwitcher");
    // The tab is picked by the enum's value, so the children of the switcher have to stand in the
    // order of UIProfileCategoryType.
    finger.Tap(*tabs.Children().at(static_cast<std::size_t>(UIProfileCategoryType::Statistics)));
    Step(2);
    // The ratio belongs to the first tab. That it is still shown means the tap on the blocked
    // Statistics tab changed nothing.
    EXPECT_TRUE(TryFindShown("userKDRatioText"));

    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    // At the last level there is no way left to the next.
    const int lastLevel = static_cast<int>(GetContent<LevelContentDataCollection>().SortedItems().size()) - 1;
    User().UserLevel.Set(lastLevel);
    // The stored experience is a running total, while the window shows the part gained within the
    // level: the level's own threshold plus 7 reads as 7, with MAX where the next threshold would
    // stand.
    User().UserExperience.Set(GetContent<LevelContentDataCollection>().GetLevelByIndex(lastLevel).exp + 7);
    OpenAndSettle<UIProfileWindow>(UIProfileCategoryType::General, false);
    EXPECT_EQ(ShownText("userExperienceText"), "7 / MAX");

    OpenAndSettle<UIProfileWindow>(UIProfileCategoryType::Account, false);
    EXPECT_TRUE(TryFindShown("logoutButton"));
    EXPECT_FALSE(TryFindShown("userKDRatioText"));
    EXPECT_EQ(ShownText("nicknameText"), User().UserNickname.Get());
}

TEST_F(Profile, HelpersLeadToTheirTabAndTheNicknameHintForwardsItsTap) {
    using Type = HelperSystem::UIHelperType;
    // Each helper runs from where the one before it left the game. The general helper thus finds
    // the profile already open on the account tab and has to change the tab, not only open a
    // window.
    const auto go = [this](Type type, UIWindowId window) {
        System<HelperSystem>().NewFromEnum(type)->Execute();
        WaitForWindow(window);
        WaitUntilIdle();
    };
    go(Type::ProfileAccount, UIWindowId::ProfileWindow);
    EXPECT_TRUE(TryFindShown("logoutButton"));
    go(Type::ProfileGeneral, UIWindowId::ProfileWindow);
    // The general helper brings no hint, the nickname helper does. The tap below lands on the
    // hint's button, yet it is the nickname window that has to open.
    EXPECT_FALSE(TryFindShown("hintGroup"));
    go(Type::EnterYourNickname, UIWindowId::ProfileWindow);
    finger.Tap("hintButton");
    WaitForWindow(UIWindowId::NicknameWindow);
    finger.Back();
    go(Type::Rating, UIWindowId::LeagueWindow);
    EXPECT_TRUE(TryFindShown("switcherGroup"));
    EXPECT_FALSE(TryFindShown("nextButton"));
}

TEST_F(Profile, HistoryIsNewestFirstAndSaysWhyWhenItIsEmptyOrCannotBeHad) {
    OpenAndSettle<UIProfileWindow>(UIProfileCategoryType::History, false);
    EXPECT_EQ(ShownText("noHistoryText"), "You have not fought a battle yet");
    EXPECT_TRUE(TryFindShown("battleButton"));

    // The numbers are battles won, battles lost and kills in each battle, so this is one defeat
    // with 3 kills and the later call one victory with 8.
    ReportBattles(*this, 0, 1, 3);
    // Ten minutes between the battles give them different dates, so that newest first has one
    // right answer: the victory with 8 kills at the top.
    server.Clock.Advance(10min);
    ReportBattles(*this, 1, 0, 8);
    OpenAndSettle<UIProfileWindow>(UIProfileCategoryType::History, false);
    EXPECT_FALSE(TryFindShown("noHistoryText"));
    EXPECT_EQ(ShownRows("historyViewAnchor"), 2U);
    EXPECT_EQ(ShownText("historyViewAnchor/killsText"), "8");
    EXPECT_EQ(ShownText("historyViewAnchor/battleStateText"), "Victory");

    // The two battles are still stored, so a failed request must not pass for an empty history:
    // the message is another one than for a new player, and no rows are left standing.
    server.Disturb(MetaApiGetHistory, {.Status = 500});
    OpenAndSettle<UIProfileWindow>(UIProfileCategoryType::History, false);
    EXPECT_EQ(ShownText("noHistoryText"), "The battles could not be loaded");
    EXPECT_EQ(ShownRows("historyViewAnchor"), 0U);
    // The failure was provoked here, so the errors it caused are collected as expected ones.
    TakeErrors();
}

// Each row says what the server recorded: a draw, and a place counted from 0 there and from 1 on the screen.
TEST_F(Profile, HistoryShowsTheOutcomeAsFought) {
    const auto battle = [](const char* mode, bool isVictory, bool isDraw, int place, std::int64_t date) {
        return MetaHistoryResponse::HistoryItem{.battleMode = mode,
                                                .battleLocation = "location_desert",
                                                .isFinished = true,
                                                .isVictory = isVictory,
                                                .date = date,
                                                .place = place,
                                                .isDraw = isDraw};
    };
    // Written straight into the stored account, as battles of chosen outcome and date. The window
    // is opened only afterwards, so that it asks for the edited history.
    server.Edit(
        [&](LocalServer::Account& account) {
            // The dates fall from 5 to 2, so the rows keep the order of this list. Team battles
            // are told by outcome and solo ones by place: the last one is no victory and has place
            // 1, and it reads "Place 2", not "Defeat".
            account.history = {battle("mode_team", false, true, 0, 5), battle("mode_team", false, false, 0, 4),
                               battle("mode_solo", true, false, 0, 3), battle("mode_solo", false, false, 1, 2)};
        },
        User().Index);
    OpenAndSettle<UIProfileWindow>(UIProfileCategoryType::History, false);
    std::vector<std::string> states;
    for (ui::Element* row : FindShown("historyViewAnchor").Children()) {
        // Children that are hidden or have no state text are passed over, so the list holds only
        // what the player sees.
        if (auto* state = row->TryFind("battleStateText"); state && row->IsShown())
            states.push_back(static_cast<ui::Text*>(state)->GetText());
    }
    EXPECT_THAT(states, testing::ElementsAre("Draw", "Defeat", "Place 1", "Place 2"));
}

TEST_F(Profile, AHistoryThatArrivesAfterTheWindowHasClosedIsDropped) {
    ReportBattles(*this, 1, 0, 8);
    server.Disturb(MetaApiGetHistory, {.Delay = 500ms});
    UIStack::Instance().Open<UIProfileWindow>(UIProfileCategoryType::General, false);
    WaitForWindow(UIWindowId::ProfileWindow);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    // Counted after the window has gone. The two seconds outlast the 500 ms delay, so the late
    // answer comes in between and must neither build rows nor log an error. The count may still
    // fall, hence "at most" and not "equal".
    const std::size_t nodes = Node::LiveNodes();
    StepFor(2s);
    EXPECT_LE(Node::LiveNodes(), nodes);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Profile, LeagueArithmeticFollowsTheTrack) {
    const auto& leagues = GetContent<LeagueContentDataCollection>();
    const LeagueStageData& first = leagues.GetFirstStage();
    const LeagueStageData& last = leagues.GetLastStage();
    const LeagueStageData& second = *leagues.GetStageByTransparentIndex(1);
    // A stage starts at the limit of the one before it, and the first stage, having none before
    // it, at 0.
    EXPECT_EQ(UILeagueWindowModel::GetMinLimit(first.limit), 0);
    EXPECT_EQ(UILeagueWindowModel::GetMinLimit(second.limit), first.limit);

    UILeagueWindowModel model(Machine(), false);
    // The track has last.index equal steps, however many points a stage spans: half of the first
    // limit gives half a step, the whole limit one step. At the far end the ratio stays at 1, even
    // 500 points past the last limit.
    const float step = 1.0F / static_cast<float>(last.index);
    for (const auto& [points, ratio] : {std::pair{0, 0.0F},
                                        {first.limit / 2, step * 0.5F},
                                        {first.limit, step},
                                        {last.limit - 1, 1.0F},
                                        {last.limit + 500, 1.0F}}) {
        User().League.Points.Set(points);
        EXPECT_NEAR(model.LeagueRatio(), ratio, 1e-4F) << points;
    }
    // With no points at all the first stage already counts as reached, since it starts at 0.
    User().League.Points.Set(0);
    EXPECT_TRUE(model.IsStageReached(first));
    EXPECT_FALSE(model.IsStageReached(second));

    // The scroll stays within the track, also on a track narrower than its frame.
    for (const auto& [track, ratio, frame, scroll] : {std::tuple{2000.0F, 0.0F, 800.0F, 0.0F},
                                                      {2000.0F, 0.5F, 800.0F, 770.0F},
                                                      {2000.0F, 1.0F, 800.0F, 1240.0F},
                                                      {300.0F, 1.0F, 800.0F, 0.0F}}) {
        // The scroll ends where the track's end meets the frame's: 2000 + 40 - 800 = 1240. On a
        // track of 300 the same sum is below zero, and the result is held at 0.
        EXPECT_FLOAT_EQ(UILeagueWindowLeagueGroup::ScrollFor(track, ratio, 40, frame), scroll) << track << " " << ratio;
    }
    for (const auto& [progress, position] : {std::pair{0.0F, -20.0F}, {0.5F, 180.0F}, {1.5F, 380.0F}}) {
        // The marker is centred on its point, so half of its width of 40 is taken off: 0.5 * 400 -
        // 20 = 180. Progress above 1 is held at 1, which makes 1.5 end at 400 - 20 = 380.
        EXPECT_FLOAT_EQ(UILeagueProgressWindow::MarkerPosition(progress, 400, 40), position) << progress;
    }
}

// Each stage of the track says what reaching it pays, with the picture of each currency.
TEST_F(Profile, LeagueStagesSayWhatTheyPay) {
    const auto& leagues = GetContent<LeagueContentDataCollection>();
    // A copy, so that the edits below leave the loaded content as it is.
    LeagueStageData stage = leagues.GetFirstStage();
    stage.rewardProducts = {"gold", "silver"};
    stage.rewards = {40, 1200};
    EXPECT_EQ(UILeagueStageView::RewardText(stage), "40<sprite name=gold>  1 200<sprite name=silver>");
    // Products and amounts are matched by position. An unknown product is left out together with
    // its amount, so silver keeps its 1 200 and no separator stands in front of it.
    stage.rewardProducts = {"no such product", "silver"};
    EXPECT_EQ(UILeagueStageView::RewardText(stage), "1 200<sprite name=silver>");
    stage.rewardProducts.clear();
    EXPECT_EQ(UILeagueStageView::RewardText(stage), "");
}

TEST_F(Profile, LeagueRatingsPinTheUnrankedPlayerAndAFailedOneSaysSo) {
    OpenAndSettle<UILeagueWindow>(false);
    // The switcher's child 1 is the league's own rating and child 2, used further down, the
    // overall one.
    finger.Tap(*FindShown("switcher").Children().at(1));
    Step(2);
    // Alone on the server, the player is the whole rating.
    EXPECT_EQ(ShownRows("ratingPage/viewAnchor"), 1U);
    // The pinned row is for a player the list does not hold. Here the list has the player, and a
    // second row would only repeat it.
    EXPECT_FALSE(TryFindShown("ratingPage/selfView"));
    EXPECT_EQ(ShownText("ratingPage/viewAnchor/nicknameText"), User().UserNickname.Get());

    // One opening asks for two ratings on this path, the league's and the overall one, so two
    // failures are needed for neither to arrive.
    server.Disturb(MetaApiGetLeagueRating, {.Status = 500, .Times = 2});
    OpenAndSettle<UILeagueWindow>(false);
    finger.Tap(*FindShown("switcher").Children().at(1));
    Step(2);
    EXPECT_TRUE(TryFindShown("ratingPage/emptyGroup"));
    // Without an answer the place is unknown and a dash stands for it, while the nickname comes
    // from the client's own model and is still shown.
    EXPECT_EQ(ShownText("ratingPage/selfView/placeText"), "-");
    EXPECT_EQ(ShownText("ratingPage/selfView/nicknameText"), User().UserNickname.Get());
    EXPECT_THAT(GameLog(), testing::HasSubstr("Unable to refresh league"));

    // Closed while it waits: no tab is built afterwards.
    server.Disturb(MetaApiGetLeagueRating, {.Delay = 300ms});
    UIStack::Instance().Open<UILeagueWindow>(false);
    WaitForWindow(UIWindowId::LeagueWindow);
    finger.Back();
    // A second outlasts the 300 ms delay, so the reply does arrive while the window is closed.
    StepFor(1s);
    EXPECT_TRUE(IsOpen(UIWindowId::MainWindow));
    EXPECT_FALSE(IsOpen(UIWindowId::LeagueWindow));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The league's rating, then the overall one, then the task's advance: each asked only once the one before has been
// answered, which the held replies make plain in the times they reach the server.
TEST_F(Profile, LeagueAsksForTheRatingsAndThenTheTaskOneAfterTheOther) {
    constexpr auto Held = 300ms;
    server.RecordArrivals();
    // Only the two ratings are held back. The task's own reply needs no delay, because only the
    // moment it is asked matters.
    server.Disturb(MetaApiGetLeagueRating, {.Delay = Held, .Times = 2});
    OpenAndSettle<UILeagueWindow>(false);

    std::vector<TestServer::Arrival> asked = server.Arrivals();
    // Other requests may reach the server during the opening. Keeping these two paths makes the
    // count and the order below exact.
    std::erase_if(asked, [](const TestServer::Arrival& arrival) {
        return arrival.Path != MetaApiGetLeagueRating && arrival.Path != MetaApiAdvanceTask;
    });
    const std::string league = User().League.ContentId.Get();
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].Path, MetaApiGetLeagueRating);
    // Both ratings use one path and are told apart by the body: the league's names its league, the
    // overall one gives the limit alone.
    EXPECT_EQ(asked[0].Body, R"({"leagueId":")" + league + R"(","limit":10})");
    EXPECT_EQ(asked[1].Path, MetaApiGetLeagueRating);
    EXPECT_EQ(asked[1].Body, R"({"limit":10})");
    EXPECT_EQ(asked[2].Path, MetaApiAdvanceTask);
    EXPECT_EQ(asked[2].Body, R"({"type":"openRating","increment":1})");
    // Had a request been sent without waiting for the reply before it, the two would arrive less
    // than 300 ms apart.
    EXPECT_GE(asked[1].At - asked[0].At, Held);
    EXPECT_GE(asked[2].At - asked[1].At, Held);

    finger.Tap(*FindShown("switcher").Children().at(2));
    Step(2);
    EXPECT_EQ(ShownRows("famePage/viewAnchor"), 1U);
}

TEST_F(Profile, RatingShowsThePrizesAndThePlayerWhoIsNotListed) {
    // Places count from 0. The table tries the edges of each prize: 0 and 2 get gold, 3 and 5 a
    // medkit, and 6 is already without a prize and shows a dash.
    for (const auto& [place, text] : {std::pair{0, "100 <sprite name=gold>"},
                                      {2, "100 <sprite name=gold>"},
                                      {3, "10 <sprite name=medkit>"},
                                      {5, "10 <sprite name=medkit>"},
                                      {6, "-"}}) {
        EXPECT_EQ(UIRatingRewardView::RewardText(UIRatingWindowModel::GetUserReward(place)), text) << place;
    }

    OpenAndSettle<UIRatingWindow>(UIRatingWindowModel::CriteriaType::kills);
    // Nobody has scored yet, so the player is not in the list and is shown in a separate row, with
    // "30+" in place of a number.
    EXPECT_EQ(ShownText("selfPlayerPlaceText"), "30+");
    EXPECT_EQ(ShownText("selfPlayerNicknameText"), User().UserNickname.Get());
    EXPECT_EQ(ShownText("emptyText"), "Nobody has scored in this rating yet");
    EXPECT_EQ(ShownText("parameterText"), "Kills");

    // Six victories with 30 kills each make the 180 of the score text. They also bring the player
    // into the list, and the separate row goes.
    ReportBattles(*this, 6, 0, 30);
    OpenAndSettle<UIRatingWindow>(UIRatingWindowModel::CriteriaType::kills);
    EXPECT_FALSE(TryFindShown("selfPlayerView"));
    EXPECT_EQ(ShownText("rows/placeText"), "1");
    EXPECT_EQ(ShownText("rows/scoreText"), "180");
    EXPECT_THAT(ShownText("resetTimeText"), testing::StartsWith("New ratings in "));

    // The player's result is still stored, so the text has to speak of the failure and not claim
    // that nobody has scored.
    server.Disturb(MetaApiGetActiveRatings, {.Status = 500});
    OpenAndSettle<UIRatingWindow>(UIRatingWindowModel::CriteriaType::score);
    EXPECT_EQ(ShownText("emptyText"), "The ratings could not be loaded");
    EXPECT_EQ(ShownRows("rows"), 0U);
    TakeErrors();
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
