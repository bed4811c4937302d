/*
 * Takes the contract, the daily gifts and the marathon through buying, taking and failing by taps
 * on their windows, and compares what is shown with what the server stored. The day decides what
 * can be taken, so tests move the time on with Advance, before a window is opened. A reward that
 * is taken comes up in a window of its own, which has to be closed before the one beneath is used
 * again. Some tests skip the taps and ask the systems or window models directly.
 */
#include <map>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_individual_marathon_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "common/content/progression_content.h"
#include "common/content/store_content.h"
#include "common/meta_records/meta_api.h"
#include "engine/ui/widgets/scroll_view.h"
#include "sdk/local/local_backend.h"
#include "tests/support/engine/live_objects.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

struct ProgressWindows : GameTest {
    ProgressWindows() {
        StartInLobby();
        // Payments succeed by script from here on, so what goes wrong in a purchase below is what
        // the server was told to refuse.
        Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Succeeded;
    }

    MetaModel& User() const { return System<MetaModel>(); }
    // The server's copy of the account, where User() is the client's. What was really granted is
    // checked here, since the client might show a reward that was never stored.
    LocalServer::Account Account() const { return server.Stored(User().Index); }
    // The client's clock follows the server's.
    void Advance(std::chrono::milliseconds time) {
        // With the server's clock alone moved on, the client would still reckon with the old day.
        // The two steps let it act on the new time.
        server.Clock.Advance(time);
        System<TimeSystem>().SyncTime(server.Clock.Now());
        Step(2);
    }
    void WaitUntilIdle() {
        WaitFor("the window to be free", [] { return !TryFindShown("spinner"); });
        Step(2);
    }
    template <class View, class... Args>
    void Open(Args&&... args) {
        UIStack::Instance().Open<View>(std::forward<Args>(args)...);
        WaitForWindow(View::Id);
        WaitUntilIdle();
    }
    // Waits for the window beneath as well, so that a tap or a check can follow at once.
    void CloseReward() {
        WaitForWindow(UIWindowId::RewardWindow);
        finger.Tap("closeButton");
        WaitFor("the reward to close", [] { return !IsOpen(UIWindowId::RewardWindow); });
        WaitUntilIdle();
    }
    // The element's node has to carry a View of this type, because the pointer is dereferenced
    // straight away.
    template <class View>
    static View& Shown(std::string_view id) {
        return *FindShown(id).GetNode().Get<View>();
    }
    static const ContractContentDataDocument& Week() {
        return GetContent<ContractContentDataCollection>().GetValues().front();
    }
    // The rewards already taken, by day: -1 is the one paid with the purchase and 0 the contract's
    // first day. Needs a running contract, as value() throws on an empty optional.
    std::vector<int> ContractDays() const { return Account().model.currentContract.value().indices; }
};

// The contract

TEST_F(ProgressWindows, WithoutAContractTheStoreListsEachContractWithItsStorePrice) {
    Open<UIContractWindow>();
    const auto& store = Shown<UIContractsView>("contractsView");
    ASSERT_EQ(store.Views().size(), GetContent<ContractContentDataCollection>().GetValues().size());
    EXPECT_TRUE(store.Views()[0]->Root().Find("gradientBlue").IsActive());
    EXPECT_FALSE(store.Views()[0]->Root().Find("gradientGold").IsActive());
    EXPECT_TRUE(store.Views()[1]->Root().Find("gradientGold").IsActive());
    // Only the currency at the end is compared, so a changed price does not break the test.
    EXPECT_THAT(store.Views()[0]->Root().Find<ui::Text>("price").GetText(), testing::EndsWith(" USD"));
    EXPECT_FALSE(TryFindShown("contractWork"));
}

TEST_F(ProgressWindows, ABoughtContractPaysAtOnceThenTodayThenAMissedDayForAnAdvert) {
    Open<UIContractWindow>();
    // The purchase also takes the reward stored as -1, which is why a reward window has to be
    // closed before any day has been touched.
    finger.Tap(Shown<UIContractsView>("contractsView").Views().front()->ActionButton());
    CloseReward();
    EXPECT_THAT(ContractDays(), testing::ElementsAre(-1));
    ASSERT_TRUE(TryFindShown("contractWork"));
    // The first day is today's and chosen; the next ones are to come, and the second counts down to its day.
    const auto& days = Shown<UIContractRewardsView>("contractRewardsView");
    ASSERT_EQ(days.Views().size(), static_cast<std::size_t>(Week().daysDuration));
    EXPECT_TRUE(days.Views()[0]->Root().Find("selectionFrame").IsActive());
    EXPECT_EQ(ShownText("actionTitle"), "Take");
    // Choosing a day that is still to come puts the countdown in the place of the action button.
    finger.Tap(days.Views()[1]->ActionButton());
    EXPECT_TRUE(FindShown("futureGroup").IsShown());
    EXPECT_EQ(TryFindShown("actionButton"), nullptr);
    // The second day is ready one day after the contract's start. The rest is cut to whole seconds
    // and one is added, so that the countdown does not run ahead: 1500 ms left give 1 + 1 = 2
    // seconds.
    EXPECT_EQ(ShownText("timeLeftWidget"),
              SimpleUIUtils::FormatTimeReduced((User().ContractModel.CurrentContract->StartTime + DayMilliseconds -
                                                System<TimeSystem>().GetCurrentServerTime()) /
                                                   1000 +
                                               1));

    // The second day is still the chosen one, so the first has to be chosen again to bring the
    // action button back.
    finger.Tap(days.Views()[0]->ActionButton());
    finger.Tap("actionButton");
    CloseReward();
    EXPECT_THAT(ContractDays(), testing::ElementsAre(-1, 0));
    EXPECT_EQ(ShownText("actionTitle"), "Taken");

    // Two days on, yesterday was missed: it comes back for a video.
    finger.Back();
    // Day 0 is taken, day 1 went by without a visit and day 2 is now today's.
    Advance(2 * 24h);
    Open<UIContractWindow>();
    EXPECT_EQ(ShownText("actionTitle"), "Take");
    finger.Tap("actionButton");
    CloseReward();
    // With today's reward taken, the window moves on to the missed day 1 without a tap, and asks
    // for a video in return.
    EXPECT_EQ(ShownText("actionTitle"), "Watch a video");
    EXPECT_TRUE(Shown<UIContractRewardsView>("contractRewardsView").Views()[1]->ActionButton().IsInteractable());
    // Read right before the video, so that the difference below is the missed day's pay alone: the
    // full daily amount, nothing taken off for being late.
    const int gold = Account().model.money.ValueOr(MoneyType::Gold, 0);
    finger.Tap("actionButton");
    CloseReward();
    // Day 2 was taken before day 1, so the order of the list is left open.
    EXPECT_THAT(ContractDays(), testing::UnorderedElementsAre(-1, 0, 2, 1));
    EXPECT_EQ(Account().model.money.ValueOr(MoneyType::Gold, 0), gold + Week().dailyAmount);
}

TEST_F(ProgressWindows, ASecondContractIsRefusedWhileOneRuns) {
    Open<UIContractWindow>();
    finger.Tap(Shown<UIContractsView>("contractsView").Views().front()->ActionButton());
    CloseReward();
    const auto before = Account().model.currentContract.value();
    // Asked of the system itself, past the window, to see that the refusal does not depend on what
    // the window offers.
    const auto answer =
        Await(System<ContractSystem>().BuyContract(GetContent<ContractContentDataCollection>().GetValues()[1]));
    EXPECT_FALSE(answer.Success());
    const auto after = Account().model.currentContract.value();
    // A refused purchase must neither replace the running contract nor restart its days, hence all
    // three are compared with the copy taken before.
    EXPECT_EQ(after.contentId, before.contentId);
    EXPECT_EQ(after.startTime, before.startTime);
    EXPECT_EQ(after.indices, before.indices);
    TakeErrors();
}

TEST_F(ProgressWindows, APaidContractWhoseFirstRewardFailedIsWorkedAndTakesItAtTheNextOpening) {
    Open<UIContractWindow>();
    // Only the reward's request fails, while the payment and the contract go through. What is left
    // is a stored contract without a single day taken, not even -1.
    server.Disturb(MetaApiTakeContractReward, {.Status = 500});
    finger.Tap(Shown<UIContractsView>("contractsView").Views().front()->ActionButton());
    WaitFor("the error", [] { return TryFindShown("messageText") != nullptr; });
    WaitUntilIdle();
    EXPECT_TRUE(Account().model.currentContract->indices.empty());
    // No second payment is offered.
    EXPECT_TRUE(TryFindShown("contractWork"));
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // Called on the stack and not through the fixture's Open: the reward still owed is taken
    // during the opening and its window comes up on top, so CloseReward does the waiting.
    UIStack::Instance().Open<UIContractWindow>();
    CloseReward();
    EXPECT_THAT(ContractDays(), testing::ElementsAre(-1));
    TakeErrors();
}

TEST_F(ProgressWindows, ADayOfALongContractIsReadyWholeDaysAfterItsStart) {
    const auto& month = GetContent<ContractContentDataCollection>().GetValues()[1];
    // Filled in by hand with a round start time, so that the sums below need neither a purchase
    // nor the clock.
    User().ContractModel.UpdateContract({month._id, 1'700'000'000'000, {-1}});
    auto model = std::make_shared<UIContractWindowModel>(Machine());
    const auto days = model->GetContractRewardModels();
    ASSERT_EQ(days.size(), 30U);
    // The days count from 0, so the last of 30 is ready after 29 days. That is 2,505,600,000 ms,
    // more than a 32-bit int holds (2,147,483,647). From day 25 on the product has to be reckoned
    // in 64 bits, which a contract of a week would not show.
    EXPECT_EQ(days[29].GetReadyTime(), 1'700'000'000'000 + 29LL * 86'400'000);
    EXPECT_EQ(model->GetContractEndTime(), 1'700'000'000'000 + 30LL * 86'400'000);
}

// The daily gifts

TEST_F(ProgressWindows, TodaysGiftHoldsThePlayerUntilItIsTakenAndTheWindowThenLeaves) {
    Advance(2 * 24h);
    // Day 2 is today's at this moment and is taken without the window. One day later 3 is today's,
    // 0 and 1 are missed and 4 is still to come, which gives the checks below a day of each kind.
    Await(System<IndividualMarathonSystem>().TakeRewardDirectly(2));
    Advance(24h);
    Open<UIIndividualMarathonWindow>();
    const auto& days = Shown<UIIndividualMarathonItemsView>("itemsView");
    EXPECT_EQ(days.Views().size(),
              static_cast<std::size_t>(GetContent<IndividualMarathonContentDataCollection>().GetMarathonDaysCount()));
    EXPECT_TRUE(days.Views()[3]->Root().Find("selectionFrame").IsActive());
    EXPECT_EQ(ShownText("buttonView/commentText"), "Take");
    EXPECT_EQ(TryFindShown("backButton"), nullptr);
    // The hidden button is not enough: going back by the finger has to be refused as well.
    finger.Back();
    EXPECT_TRUE(IsOpen(UIWindowId::IndividualMarathonWindow));
    // A future day cannot be chosen, a missed one can.
    EXPECT_FALSE(days.Views()[4]->SelectButton().IsInteractable());
    EXPECT_TRUE(days.Views()[1]->SelectButton().IsInteractable());

    finger.Tap("buttonView/actionButton");
    CloseReward();
    WaitForWindow(UIWindowId::MainWindow);
    // Day 3 joins day 2 and nothing else does. The missed days could be chosen, but they do not
    // keep the window open once today's gift is taken.
    EXPECT_THAT(Account().model.individualMarathon.indices, testing::UnorderedElementsAre(2, 3));
}

TEST_F(ProgressWindows, AFailedGiftSaysSoAndLetsThePlayerGo) {
    Open<UIIndividualMarathonWindow>();
    EXPECT_EQ(TryFindShown("backButton"), nullptr);
    // The window holds the player until the gift is taken, so without a way out after a failure
    // nobody could leave while the server refuses. The back button therefore has to appear once
    // the error is shown.
    server.Disturb(MetaApiTakeIndividualMarathonReward, {.Status = 500});
    finger.Tap("buttonView/actionButton");
    WaitFor("the error", [] { return TryFindShown("messageText") != nullptr; });
    EXPECT_EQ(ShownText("messageText"), "The server is not available. Try again later");
    EXPECT_TRUE(Account().model.individualMarathon.indices.empty());
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
    TakeErrors();
}

// The marathon

TEST_F(ProgressWindows, TodaysMarathonRewardIsTakenOnceAndTheWindowThenLeaves) {
    Open<UIMarathonWindow>();
    // A cast to a reference throws when the type does not fit, so the test stops here if another
    // window stands on top.
    auto& window = dynamic_cast<UIMarathonWindow&>(*UISystem::Instance().GetTopMostWindow());
    const auto& marathon = System<MarathonSystem>().CurrentMarathon();
    ASSERT_EQ(window.BonusViews().size(), marathon.Content().rewards.size());
    const int today = System<MarathonSystem>().GetDaysPassedSinceMarathonStart();
    EXPECT_TRUE(window.BonusViews().at(today)->Root().Find("selectionFrame").IsActive());
    EXPECT_TRUE(FindShown("takeButton").IsShown());

    // Only today's card can be chosen.
    EXPECT_FALSE(window.BonusViews().at(today + 1)->BonusButton().IsInteractable());
    // Both neighbours of today are looked up with at(), so today must be neither the first nor the
    // last day of the marathon.
    EXPECT_FALSE(window.BonusViews().at(today - 1)->BonusButton().IsInteractable());
    const int silver = Account().model.money.ValueOr(MoneyType::Silver, 0);
    finger.Tap("takeButton");
    CloseReward();
    WaitForWindow(UIWindowId::MainWindow);
    // The first entry is taken for the current marathon, which holds for an account that has no
    // other. Today has to be in it once, and no other day.
    EXPECT_THAT(Account().marathonDaysTaken.begin()->second.state, testing::ElementsAre(today));
    // Not less, instead of more, because today's reward need not be silver.
    EXPECT_GE(Account().model.money.ValueOr(MoneyType::Silver, 0), silver);
}

// The strip stops at a card's edge: today's card is in view whole, and no day is cut at the left.
TEST_F(ProgressWindows, TheMarathonShowsTodayWithoutCuttingADayAtTheLeft) {
    // Far enough into the marathon that its strip has to move.
    Advance(4 * 24h);
    Open<UIMarathonWindow>();
    auto& window = dynamic_cast<UIMarathonWindow&>(*UISystem::Instance().GetTopMostWindow());
    auto& strip = dynamic_cast<ui::ScrollView&>(FindShown("bonusViewAnchor"));
    const ui::Rect view = strip.ScreenRect();
    const int today = System<MarathonSystem>().GetDaysPassedSinceMarathonStart();
    // If all cards fitted, the strip would have nowhere to go and the checks below would pass or
    // fail for the wrong reason.
    ASSERT_GT(strip.Range(), 0) << "the cards fit, so nothing needs scrolling";
    EXPECT_GT(strip.Position(), 0);
    const ui::Rect chosen = window.BonusViews().at(today)->Root().ScreenRect();
    EXPECT_GE(chosen.Min.x, view.Min.x);
    EXPECT_LE(chosen.Max.x, view.Max.x);
    for (UIMarathonBonusView* card : window.BonusViews()) {
        const ui::Rect rect = card->Root().ScreenRect();
        // Cards that lie wholly to the left are passed over, and one that reaches into the view
        // has to begin in it. With the view starting at 100, a card from 60 to 140 fails and one
        // from 20 to 90 is skipped.
        if (rect.Max.x > view.Min.x) EXPECT_GE(rect.Min.x, view.Min.x) << "a day cut at the left edge";
    }
}

// A card says what its figure counts, and a shaded end with its arrow stands wherever more days lie beyond the edge.
TEST_F(ProgressWindows, TheMarathonsCardsShowWhatTheyPayAndItsStripShadesTheEndsThatGoOn) {
    Advance(4 * 24h);
    Open<UIMarathonWindow>();
    auto& window = dynamic_cast<UIMarathonWindow&>(*UISystem::Instance().GetTopMostWindow());
    const auto& rewards = System<MarathonSystem>().CurrentMarathon().Content().rewards;
    // The picture expected for each product. A product that is new in the content and not listed
    // here stops the test at the assertion below, with its name.
    const std::map<std::string, std::string> icons{{"silver", "<sprite name=silver>"},
                                                   {"gold", "<sprite name=gold>"},
                                                   {"grenade", "<sprite name=grenade>"},
                                                   {"medkit", "<sprite name=medkit>"},
                                                   {"armor", "<sprite name=armor>"}};
    for (std::size_t day = 0; day < rewards.size(); ++day) {
        // A day can hold several products. The card's figure is compared with the first of them.
        const auto& [product, amount] = rewards[day].products.front();
        ASSERT_TRUE(icons.contains(product)) << product;
        EXPECT_EQ(window.BonusViews().at(day)->Root().Find<ui::Text>("bonusAmountText").GetText(),
                  SimpleUIUtils::SeparateThousands(amount) + icons.at(product))
            << "day " << day + 1;
    }

    auto& strip = dynamic_cast<ui::ScrollView&>(FindShown("bonusViewAnchor"));
    ASSERT_GT(strip.Range(), 0);
    // The first value is for the left end and the second for the right.
    const auto shades = [] {
        return std::pair(TryFindShown("startShade") != nullptr, TryFindShown("endShade") != nullptr);
    };
    EXPECT_EQ(shades(), std::pair(true, true)) << "today's card stands inside a longer strip";
    // Position runs from 0 to Range(), so this is the far end of the strip and 0 below is its
    // beginning. The steps after each move let the shades follow.
    strip.SetPosition(strip.Range());
    Step(2);
    EXPECT_EQ(shades(), std::pair(true, false)) << "the last day is in view";
    strip.SetPosition(0);
    Step(2);
    EXPECT_EQ(shades(), std::pair(false, true)) << "the first day is in view";
}

TEST_F(ProgressWindows, ALockedMarathonCardCountsDownToTheStartOfItsDay) {
    auto model = std::make_shared<UIMarathonWindowModel>(Machine());
    const std::int64_t start = model->MarathonStartTime();
    EXPECT_EQ(model->GetBonusStartTime(3), start + 3 * DayMilliseconds);
    // Days count from 0, so card 30 would open 30 whole days after the start. That is
    // 2,592,000,000 ms, again too much for a 32-bit int.
    EXPECT_EQ(model->GetBonusStartTime(30), start + 30LL * 86'400'000);
    // The marathon ends with its last day: with 7 cards, 7 days after the start, which is when an
    // eighth would have opened.
    EXPECT_EQ(model->MarathonFinishTime(),
              start + static_cast<std::int64_t>(model->GetBonusModels().size()) * DayMilliseconds);
}

TEST_F(ProgressWindows, AFailedMarathonTakeSaysSoAndOpensNoReward) {
    Open<UIMarathonWindow>();
    server.Disturb(MetaApiTakeMarathonReward, {.Status = 500});
    finger.Tap("takeButton");
    WaitFor("the error", [] { return TryFindShown("messageText") != nullptr; });
    // The spinner has to be gone before the check, or a reward window that came up late would be
    // missed.
    WaitUntilIdle();
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    EXPECT_TRUE(IsOpen(UIWindowId::MarathonWindow));
    TakeErrors();
}

TEST_F(ProgressWindows, OpeningAndClosingFiftyTimesLeavesNodesSubscriptionsAndTasksAsTheyWere) {
    const auto openAndClose = [this] {
        for (const auto window : {UIWindowId::ContractWindow, UIWindowId::MarathonWindow}) {
            // Open takes the window's type as a template argument, which cannot be had from an id
            // at run time, so each id is matched with its type by hand.
            if (window == UIWindowId::ContractWindow) UIStack::Instance().Open<UIContractWindow>();
            if (window == UIWindowId::MarathonWindow) UIStack::Instance().Open<UIMarathonWindow>();
            WaitForWindow(window);
            WaitUntilIdle();
            finger.Back();
            WaitForWindow(UIWindowId::MainWindow);
        }
        // Leaves time for what the closing still has to finish, so that it is not counted as left
        // behind by the round.
        StepFor(100ms);
    };
    ExpectRoundsLeaveNothingBehind(openAndClose);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
