// A player who comes back day after day: tasks, the contract, the daily gifts and the marathon, by touch against the
// real local server, whose clock is moved on by days. After each take the server's account holds the reward once.
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "common/content/store_content.h"
#include "common/meta_records/meta_api.h"
#include "local_server/accounts/account.h"
#include "sdk/local/local_backend.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

class ProgressJourney : public GameTest {
protected:
    MetaModel& User() const { return System<MetaModel>(); }
    LocalServer::Account Account() const { return server.Stored(User().Index); }
    int Gold() const { return Account().model.money.ValueOr(MoneyType::Gold, 0); }
    std::vector<int> ContractDays() const { return Account().model.currentContract.value().indices; }
    std::vector<int> GiftDays() const { return Account().model.individualMarathon.indices; }
    std::vector<int> MarathonDays() const {
        const auto& taken = Account().marathonDaysTaken;
        return taken.empty() ? std::vector<int>{} : taken.begin()->second.state;
    }

    void WaitUntilIdle() {
        WaitFor("the window to be free", [] { return !TryFindShown("spinner"); });
        StepFor(300ms);
    }
    void TapAndWait(std::string_view button, UIWindowId window) {
        finger.Tap(button);
        WaitForWindow(window);
        WaitUntilIdle();
    }
    void CloseReward() {
        WaitForWindow(UIWindowId::RewardWindow);
        finger.Tap("closeButton");
        WaitFor("the reward to close", [] { return !IsOpen(UIWindowId::RewardWindow); });
        WaitUntilIdle();
    }
    // Back in the lobby at that level, as after a day away; the popups are handed to `popup` until the lobby shows.
    void ComeBack(int level, const std::function<bool(UIWindowId)>& popup = {}) {
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        User().UserLevel.Set(level);
        LoadingScreen::Show("Loading");
        Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{});
        WaitForState(GameStateType::Meta);
        int framesOnTop = 0;
        WaitFor(
            "the lobby",
            [&] {
                if (IsOpen(UIWindowId::LoadingWindow)) return false;
                const auto top = TopWindow();
                framesOnTop = top == UIWindowId::MainWindow ? framesOnTop + 1 : 0;
                if (framesOnTop > 0) return framesOnTop > 3;
                if (top && popup && popup(*top)) return false;
                finger.Back();
                return false;
            },
            60s);
    }
    void Advance(std::chrono::milliseconds time) { server.Clock.Advance(time); }
    static const ContractContentDataDocument& Week() {
        return GetContent<ContractContentDataCollection>().GetValues().front();
    }
    // Drags the list, as a player does, until the row is in view.
    void ScrollTo(const UITaskView& row) {
        const auto inView = [&row] {
            const ui::Rect view = FindShown("scrollRect").ScreenRect();
            const Vec2 centre = row.Root().ScreenRect().Center();
            return centre.y > view.Min.y + 40 && centre.y < view.Max.y - 40;
        };
        for (int drags = 0; drags < 20 && !inView(); ++drags) {
            finger.Drag("scrollRect", {0, 160});
            StepFor(600ms);
        }
    }
    static UITaskView& RowOf(const std::string& contentId) {
        for (UITaskView* row : FindShown("tasksView").GetNode().Get<UITasksView>()->Rows()) {
            if (row->Model()->TaskData().ServerData().contentId == contentId) return *row;
        }
        throw std::runtime_error("No row of " + contentId);
    }
};

TEST_F(ProgressJourney, TasksTheContractTheGiftsAndTheMarathonAreEachTakenOnce) {
    Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Succeeded;
    StartInLobby();

    // The free chest finishes a task.
    StepFor(400ms);
    finger.Tap("chestWidget/actionButton");
    WaitUntilIdle();
    WaitForWindow(UIWindowId::MainWindow);

    // A level on, the daily gifts come by themselves, and hold the player until today's is taken.
    bool giftShown = false;
    ComeBack(1, [&](UIWindowId top) {
        if (top != UIWindowId::IndividualMarathonWindow || giftShown) return false;
        giftShown = true;
        WaitUntilIdle();
        EXPECT_EQ(TryFindShown("backButton"), nullptr);
        finger.Tap("buttonView/actionButton");
        CloseReward();
        return true;
    });
    EXPECT_TRUE(giftShown);
    EXPECT_THAT(GiftDays(), testing::ElementsAre(0));

    // The finished task's reward, once; then another task's button leads to its place.
    const int gold = Gold();
    TapAndWait("tasksWidget/actionButton", UIWindowId::TasksWindow);
    finger.Tap(RowOf("task_open_chest").Root().Find("collectButton"));
    CloseReward();
    EXPECT_EQ(Gold(), gold + 10);
    WaitFor("the list without it", [] {
        const auto* view = FindShown("tasksView").GetNode().Get<UITasksView>();
        return !view->Rows().empty() && std::ranges::none_of(view->Rows(), [](const UITaskView* row) {
            return row->Model()->TaskData().ServerData().contentId == "task_open_chest";
        });
    });
    EXPECT_EQ(Gold(), gold + 10);
    ScrollTo(RowOf("task_nickname"));
    finger.Tap(RowOf("task_nickname").HelperButton());
    WaitForWindow(UIWindowId::ProfileWindow);
    WaitUntilIdle();
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // Later, the marathon comes by itself once; today's reward is taken.
    bool marathonShown = false;
    ComeBack(6, [&](UIWindowId top) {
        if (top != UIWindowId::MarathonWindow || marathonShown) return false;
        marathonShown = true;
        WaitUntilIdle();
        finger.Tap("takeButton");
        CloseReward();
        return true;
    });
    EXPECT_TRUE(marathonShown);
    const int firstMarathonDay = System<MarathonSystem>().GetDaysPassedSinceMarathonStart();
    EXPECT_THAT(MarathonDays(), testing::ElementsAre(firstMarathonDay));

    // The contract is bought: its first reward at once, then today's.
    const int beforeContract = Gold();
    TapAndWait("contractFeature/actionButton", UIWindowId::ContractWindow);
    finger.Tap(FindShown("contractsView").GetNode().Get<UIContractsView>()->Views().front()->ActionButton());
    CloseReward();
    EXPECT_THAT(ContractDays(), testing::ElementsAre(-1));
    EXPECT_EQ(Gold(), beforeContract + Week().startAmount);
    EXPECT_EQ(ShownText("actionTitle"), "Take");
    finger.Tap("actionButton");
    CloseReward();
    EXPECT_THAT(ContractDays(), testing::ElementsAre(-1, 0));
    EXPECT_EQ(Gold(), beforeContract + Week().startAmount + Week().dailyAmount);
    EXPECT_EQ(ShownText("actionTitle"), "Taken");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // A day is skipped. Today's contract day comes first, then the missed one for a video.
    Advance(2 * 24h);
    ComeBack(6);
    const int beforeDays = Gold();
    TapAndWait("contractFeature/actionButton", UIWindowId::ContractWindow);
    EXPECT_EQ(ShownText("actionTitle"), "Take");
    finger.Tap("actionButton");
    CloseReward();
    EXPECT_EQ(ShownText("actionTitle"), "Watch a video");
    finger.Tap("actionButton");
    CloseReward();
    EXPECT_THAT(ContractDays(), testing::ElementsAre(-1, 0, 2, 1));
    EXPECT_EQ(Gold(), beforeDays + 2 * Week().dailyAmount);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // The gifts: today's, which lets the player go, then the missed one for a video.
    TapAndWait("individualMarathonFeature/actionButton", UIWindowId::IndividualMarathonWindow);
    EXPECT_EQ(ShownText("buttonView/commentText"), "Take");
    finger.Tap("buttonView/actionButton");
    CloseReward();
    WaitForWindow(UIWindowId::MainWindow);
    TapAndWait("individualMarathonFeature/actionButton", UIWindowId::IndividualMarathonWindow);
    EXPECT_EQ(ShownText("buttonView/commentText"), "Watch a video");
    finger.Tap("buttonView/actionButton");
    CloseReward();
    EXPECT_THAT(GiftDays(), testing::ElementsAre(0, 2, 1));
    // Nothing is left for today, so the window goes by itself.
    WaitForWindow(UIWindowId::MainWindow);

    // The marathon's reward of the new day, from the lobby's button.
    TapAndWait("marathonFeature/actionButton", UIWindowId::MarathonWindow);
    finger.Tap("takeButton");
    CloseReward();
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_THAT(MarathonDays(), testing::ElementsAre(firstMarathonDay, firstMarathonDay + 2));
}

// A take whose reply was lost has gone through: the next press is refused as taken already, and the window catches up
// with the server instead of offering TAKE for ever. The gifts and the marathon come by themselves on the way back.
TEST_F(ProgressJourney, ATakeWhoseReplyWasLostIsShownTakenAtTheNextPress) {
    StartInLobby();
    const std::map<UIWindowId, std::pair<const char*, const char*>> takes = {
        {UIWindowId::MarathonWindow, {MetaApiTakeMarathonReward, "takeButton"}},
        {UIWindowId::IndividualMarathonWindow, {MetaApiTakeIndividualMarathonReward, "buttonView/actionButton"}}};
    std::set<UIWindowId> tried;
    const auto loseTheReplyThenPressAgain = [&](UIWindowId top) {
        const auto found = takes.find(top);
        if (found == takes.end() || !tried.insert(top).second) return false;
        const auto& [path, take] = found->second;
        SCOPED_TRACE(path);
        WaitUntilIdle();
        server.Disturb(path, {.CutOff = true});
        finger.Tap(take);
        WaitUntilIdle();
        EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
        const int taken = server.RequestCount(path);
        finger.Tap(take);
        WaitFor("word that it is taken", [] {
            return TryFindShown("messageText") &&
                   ShownText("messageText") == "This reward is yours already: it was taken before";
        });
        WaitUntilIdle();
        EXPECT_EQ(server.RequestCount(path), taken + 1);
        const ui::Element* button = TryFindShown(take);
        EXPECT_TRUE(!button || !button->IsInteractable()) << "nothing is left to take today";
        if (IsOpen(top)) finger.Back();
        return true;
    };
    ComeBack(6, loseTheReplyThenPressAgain);
    EXPECT_EQ(tried.size(), 2U);
    EXPECT_THAT(GiftDays(), testing::SizeIs(1));
    EXPECT_THAT(MarathonDays(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
