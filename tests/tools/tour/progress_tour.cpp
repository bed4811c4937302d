/*
 * Takes the tasks, contract and marathon windows through their states and photographs each. A
 * player's progress is changed on the local server and, where the client holds its own copy, in
 * the client's model as well. The windows load their lists from the server, so a picture or a tap
 * comes after the window is on top and its spinner is gone. Steps within a stop build on one
 * another: what was earned, bought or skipped earlier is what the later pictures show.
 */
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_individual_marathon_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "client/ui_social/progress/ui_tasks_view.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "engine/ui/layout/box.h"
#include "local_server/accounts/account.h"
#include "sdk/local/local_backend.h"
#include "tests/support/battle_outcome.h"
#include "tests/support/offline_battle.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

// Back in the lobby at that level, with its popups closed.
void ReenterAtLevel(GameTest& game, int level) {
    // The level is written twice, to the server's account and to the client's model, so that the
    // two agree when the lobby comes back.
    game.server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
    game.System<MetaModel>().UserLevel.Set(level);
    // The marks are cleared before the lobby is entered again. For level 6 this covers the
    // features open by level 5, and those new at 6 stay marked.
    MarkEarlierFeaturesSeen(game, level);
    LoadingScreen::Show("Loading");
    // As after a start of the game: no battle lies behind it.
    game.Machine().ChangeState(GameStateType::Meta);
    game.WaitForLobby();
}

// A missing spinner counts as a loaded list, also when the window is not there yet, so callers
// wait for the window first.
void WaitForList(GameTest& game) {
    game.WaitFor("the list", [] { return !Testing::TryFindShown("spinner"); });
    game.StepFor(300ms);
}

// Returns only when the reward is gone and the list behind it has settled, so the caller can tap
// or photograph at once.
void CloseReward(GameTest& game) {
    game.WaitForWindow(UIWindowId::RewardWindow);
    game.finger.Tap("closeButton");
    game.WaitFor("the reward to close", [] { return !GameTest::IsOpen(UIWindowId::RewardWindow); });
    WaitForList(game);
}

}  // namespace

TEST_P(Tour, Tasks) {
    StartInLobby();
    Await(System<AttributesSystem>().AdvanceTask("openfreechest", 1));
    Photograph("MainWindowWithTooltip");
    ReenterAtLevel(*this, 1);
    Photograph("MainWindowWithTasks");

    finger.Tap("tasksWidget/actionButton");
    WaitForWindow(UIWindowId::TasksWindow);
    WaitForList(*this);
    Photograph("TasksWindowFirstSight");
    // A second in view, and the rows are no longer new; the finished one still asks to be taken.
    StepFor(1200ms);
    Photograph(UIWindowId::TasksWindow);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // A battle won: the lobby's queue brings the tasks with the battle counted.
    ReturnFromVictory(*this, 6);
    finger.Tap("takeButton");
    // The condition also acts: whenever a popup other than the tasks is on top, it presses back.
    // The tasks are tested first so that they are not closed themselves, and over the bare lobby
    // it only waits for the queue's next window, since back there would not close a popup.
    WaitFor("the tasks after the battle", [this] {
        if (TopWindow() == UIWindowId::TasksWindow) return true;
        if (TopWindow() != UIWindowId::MainWindow) finger.Back();
        StepFor(300ms);
        return false;
    });
    WaitForList(*this);
    Photograph("TasksWindowAfterBattle");
    finger.Tap("nextButton");
    WaitForWindow(UIWindowId::MainWindow);

    // The refusal is set up before the window opens, so that the window's request for the list
    // runs into it.
    server.Disturb("/api/get_task_list", {.Status = 500});
    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    WaitForList(*this);
    Photograph("TasksWindowEmpty");
    TakeErrors();
}

// A new player's first battle, fought to its end, then the lobby's tasks: the crate's GO leads to the lobby with the
// crate marked.
TEST_P(Tour, CrateTaskAfterBattle) {
    StartInLobby();
    RequestBattle();
    // The fight counts as begun when a battle exists and no window lies over it, so the search and
    // the countdown are waited out too.
    WaitFor("the fight", [this] { return CurrentBattle(*this) && !TopWindow(); }, 60s);
    {
        // The block ends the pilot and the reference to the battle before the player leaves,
        // because neither may outlive the battle.
        RoomBattle& battle = *CurrentBattle(*this);
        const Autopilot pilot(battle);
        WaitFor("the end", [&battle] { return battle.Model->Room.HasBattleFinished.Get(); }, 310s);
    }
    WaitFor("the way out", [] { return Testing::TryFindShown("leaveButton") != nullptr; }, 20s);
    finger.Tap("leaveButton");
    WaitForLobby();
    finger.Tap("tasksWidget/actionButton");
    WaitForWindow(UIWindowId::TasksWindow);
    WaitForList(*this);
    const auto& window = dynamic_cast<UITasksWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::TasksWindow));
    const auto& rows = window.TasksView().Rows();
    const auto crate = std::ranges::find_if(
        rows, [](const UITaskView* row) { return row->Model()->TaskData().Content().type == "openfreechest"; });
    // Without this check the loop below would dereference the end iterator if the crate's task
    // were not in the list.
    ASSERT_NE(crate, rows.end());
    // The row comes up as the finger pushes the list.
    for (int push = 0;; ++push) {
        // A tap that fails throws, and each failure is answered with a drag of 160 and another
        // try. After eight drags, 1280 in all, the ninth failure is thrown on and fails the stop.
        try {
            finger.Tap((*crate)->HelperButton());
            break;
        } catch (const std::exception&) {
            if (push == 8) throw;
        }
        finger.Drag("tasksView", {0, 160});
        StepFor(600ms);
    }
    WaitForWindow(UIWindowId::MainWindow);
    // The ring blinks: it is taken at its brightest.
    ui::Element& ring = *Testing::FindShown("chestWidget/pointedGroup").Children().front();
    WaitFor("the ring at its brightest", [&ring] { return ring.GetBox().Opacity() > 0.95F; }, 2s);
    Photograph("MainWindowAfterCrateTask");
    EXPECT_TRUE(Testing::TryFindShown("chestWidget/pointedGroup"));
}

// A contract bought, a day of it missed and one to come; the daily gifts and the marathon on a later day.
TEST_P(Tour, ContractAndMarathons) {
    // Set before anything is bought: the contract's payment below takes this outcome.
    Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Succeeded;
    StartInLobby();
    ReenterAtLevel(*this, 6);
    Photograph("MainWindowWithEvents");

    UIStack::Instance().Open<UIContractWindow>();
    WaitForWindow(UIWindowId::ContractWindow);
    WaitForList(*this);
    Photograph("ContractStore");
    finger.Tap(Testing::FindShown("contractsView").GetNode().Get<UIContractsView>()->Views().front()->ActionButton());
    CloseReward(*this);
    Photograph("ContractToday");
    finger.Back();
    // Bought on day 0, the contract is now at day 2: day 1 went by untaken, and the view at index
    // 4, tapped below, is still to come.
    server.Clock.Advance(2 * 24h);
    // The client keeps its own time, so it is told of the server's new one before the window
    // opens.
    System<TimeSystem>().SyncTime(server.Clock.Now());
    UIStack::Instance().Open<UIContractWindow>();
    WaitForWindow(UIWindowId::ContractWindow);
    WaitForList(*this);
    finger.Tap("actionButton");
    CloseReward(*this);
    Photograph("ContractMissedDay");
    const auto& days = *Testing::FindShown("contractRewardsView").GetNode().Get<UIContractRewardsView>();
    finger.Tap(days.Views().at(4)->ActionButton());
    StepFor(300ms);
    Photograph("ContractFutureDay");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    Await(System<IndividualMarathonSystem>().TakeRewardDirectly(2));
    UIStack::Instance().Open<UIIndividualMarathonWindow>();
    WaitForWindow(UIWindowId::IndividualMarathonWindow);
    WaitForList(*this);
    Photograph(UIWindowId::IndividualMarathonWindow);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    UIStack::Instance().Open<UIMarathonWindow>();
    WaitForWindow(UIWindowId::MarathonWindow);
    WaitForList(*this);
    Photograph(UIWindowId::MarathonWindow);
    finger.Tap("takeButton");
    CloseReward(*this);
    // Taking the gift ends in the lobby and not in the marathon's window, so the window is opened
    // again to show the gift as taken.
    WaitForWindow(UIWindowId::MainWindow);
    UIStack::Instance().Open<UIMarathonWindow>();
    WaitForWindow(UIWindowId::MarathonWindow);
    WaitForList(*this);
    Photograph("MarathonTaken");
}

}  // namespace Tavrin::Ostra::Client
