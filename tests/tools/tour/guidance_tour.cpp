#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "engine/data/enum_names.h"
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

// The lobby's tutorial: at each level that opens something, the lobby with what is new marked, then the level's step.
TEST_P(Tour, LobbyTutorialSteps) {
    StartInLobby();
    Photograph("LobbyFeaturesLocked");
    for (int level = 0; level <= 6; ++level) {
        const std::string record = MetaTutorialSystem::RecordPrefix + std::to_string(level);
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        if (level > 0) {
            MarkEarlierFeaturesSeen(*this, level);
            System<RecoverySystem>().Reset();
            WaitForLobby();
            StepFor(1500ms);
            // Named for the level that the lobby shows, which counts from one.
            Photograph("LobbyNewFeaturesAtLevel" + std::to_string(level + 1));
        }
        System<PersistenceSystem>().RemoveData(record);
        System<RecoverySystem>().Reset();
        WaitForLobby();
        WaitFor("the step", [] { return Testing::TryFindShown("tutorialButton") != nullptr; });
        StepFor(1500ms);
        Photograph("LobbyTutorialStep" + std::to_string(level));
        if (level == 0) {
            // Its button starts a battle.
            System<PersistenceSystem>().SetData(record, true);
            continue;
        }
        finger.Tap("tutorialButton");
        StepFor(300ms);
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
    }
}

}  // namespace Tavrin::Ostra::Client
