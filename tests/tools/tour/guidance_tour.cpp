#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

// The rate-us question, its way to the store, and the problem report.
TEST_P(Tour, RateUs) {
    StartInLobby();
    UIStack::Instance().Open<UIRateUsWindow>();
    Photograph(UIWindowId::RateUsWindow);
    finger.Tap("yesButton");
    StepFor(300ms);
    Photograph("RateUsStore");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    UIStack::Instance().Open<UIRateUsWindow>();
    WaitForWindow(UIWindowId::RateUsWindow);
    finger.Tap("reportButton");
    StepFor(300ms);
    finger.Type("The sound stops after a battle");
    StepFor(300ms);
    Photograph("RateUsProblem");
}

}  // namespace Tavrin::Ostra::Client

namespace Tavrin::Ostra::Client {

// The lobby's tutorial: the step of each level that opens something, and the lobby with its new features marked.
TEST_P(Tour, LobbyTutorialSteps) {
    StartInLobby();
    Photograph("LobbyFeaturesLocked");
    for (const int level : {0, 1, 2, 3}) {
        const std::string record = MetaTutorialSystem::RecordPrefix + std::to_string(level);
        System<PersistenceSystem>().RemoveData(record);
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        System<RecoverySystem>().Reset();
        WaitForLobby();
        WaitFor("the step", [] { return Testing::TryFindShown("tutorialButton") != nullptr; });
        StepFor(800ms);
        Photograph("LobbyTutorialStep" + std::to_string(level));
        if (level == 0) continue;  // Its button starts a battle.
        finger.Tap("tutorialButton");
        StepFor(300ms);
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
        StepFor(500ms);
        Photograph("LobbyNewFeaturesAtLevel" + std::to_string(level));
    }
}

}  // namespace Tavrin::Ostra::Client
