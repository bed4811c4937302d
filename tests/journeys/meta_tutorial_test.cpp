#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using MetaTutorialJourney = GameTest;

TEST_F(MetaTutorialJourney, TheFirstStepWaitsThroughARestartAndThenLeadsToBattle) {
    const auto isShown = [] { return Testing::TryFindShown("tutorialButton") != nullptr; };
    StartInLobby();
    System<PersistenceSystem>().RemoveData("meta_tutorial_step_0");
    for (int visit = 0; visit < 2; ++visit) {
        System<RecoverySystem>().Reset();
        Step();
        EXPECT_FALSE(isShown());
        WaitFor("the step", isShown);
    }
    StepFor(500ms);
    finger.Tap("tutorialButton");
    WaitForState(GameStateType::SingleBattle);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(System<PersistenceSystem>().HasValue("meta_tutorial_step_0"));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
