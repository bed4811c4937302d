#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "local_server/accounts/account.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

// Back in the lobby at that level, with its popups closed.
void ReenterAtLevel(GameTest& game, int level) {
    game.server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
    game.System<MetaModel>().UserLevel.Set(level);
    LoadingScreen::Show("Loading");
    game.Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{});
    game.WaitForLobby();
}

void WaitForList(GameTest& game) {
    game.WaitFor("the list", [] { return !Testing::TryFindShown("spinner"); });
    game.StepFor(300ms);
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
    Photograph(UIWindowId::TasksWindow);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    UIStack::Instance().Open<UITasksWindow>(true);
    WaitForWindow(UIWindowId::TasksWindow);
    WaitForList(*this);
    Photograph("TasksWindowAfterBattle");
    finger.Tap("nextButton");
    WaitForWindow(UIWindowId::MainWindow);

    server.Disturb("/api/get_task_list", {.Status = 500});
    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    WaitForList(*this);
    Photograph("TasksWindowEmpty");
    TakeErrors();
}

}  // namespace Tavrin::Ostra::Client
