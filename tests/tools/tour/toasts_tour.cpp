// Notices over the windows whose controls lie at the foot of the screen, as a player meets them: each must leave every
// control free to press and lie over nothing that it cuts in half.
#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_tasks_view.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "common/meta_records/meta_api.h"
#include "local_server/accounts/account.h"
#include "sdk/local/local_backend.h"
#include "tests/support/battle_outcome.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

void WaitForToast(GameTest& game) {
    game.WaitFor("the notice", [] { return Testing::TryFindShown("messageGroup") != nullptr; });
    game.StepFor(500ms);
}

void HideToast() {
    UISystem::Instance().UINotification.Hide();
}

void WaitForList(GameTest& game) {
    game.WaitFor("the list", [] { return !Testing::TryFindShown("spinner"); });
    game.StepFor(300ms);
}

}  // namespace

TEST_P(Tour, ToastsOverControls) {
    StartInLobby();
    Await(System<AttributesSystem>().AdvanceTask("openfreechest", 1));

    // A take that the server refuses, from the tasks' first row.
    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    WaitForList(*this);
    server.Disturb(MetaApiTakeTaskReward, {.Status = 500});
    finger.Tap("collectButton");
    WaitForToast(*this);
    Photograph("ToastOverTake");
    HideToast();

    // The same list pushed to its end, where the last row's GO lies at the foot.
    for (int push = 0; push < 6; ++push) {
        finger.Drag("tasksView", {0, 240});
        StepFor(300ms);
    }
    StepFor(1s);
    UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
    WaitForToast(*this);
    Photograph("ToastOverLastTask");
    HideToast();
    finger.Back();
    WaitForLobby();

    // A contract whose payment does not go through.
    server.Edit([](LocalServer::Account& account) { account.model.level = 6; });
    ReachLevel(6);
    Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Failed;
    UIStack::Instance().Open<UIContractWindow>();
    WaitForWindow(UIWindowId::ContractWindow);
    WaitForList(*this);
    finger.Tap(Testing::FindShown("contractsView").GetNode().Get<UIContractsView>()->Views().front()->ActionButton());
    WaitForToast(*this);
    Photograph("ToastOverContractPrices");
    HideToast();
    finger.Back();
    WaitForLobby();

    // A booster bought from a battle's reward whose payment does not go through.
    const int experience = GetContent<LevelContentDataCollection>().GetLevelByIndex(6).exp + 200;
    server.Edit([experience](LocalServer::Account& account) { account.model.experience = experience; });
    System<MetaModel>().UserExperience.Set(experience);
    ReturnFromVictory(*this, 2);
    StepFor(3s);
    finger.Tap("boosterButton");
    WaitForWindow(UIWindowId::OfferPopupWindow);
    StepFor(500ms);
    finger.Tap("actionButton");
    WaitForToast(*this);
    Photograph("ToastOverBuyBooster");
}

}  // namespace Tavrin::Ostra::Client
