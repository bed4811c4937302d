/*
 * Checks when the lobby's tutorial step appears, what puts it off and what completes it. A step
 * that is done leaves a record in the persistent store under a prefix and its level, so the tests
 * remove that record to make the step due again and look for it to see whether the step was
 * completed. Some tests play the game's own tutorial by touch, while others build a
 * MetaTutorialSystem with steps of their own and drive it directly.
 */
#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_social/guidance/helper_system.h"
#include "common/content/settings_content.h"
#include "engine/device/device.h"
#include "engine/scene/stage.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using MetaTutorialJourney = GameTest;

TEST_F(MetaTutorialJourney, TheFirstStepWaitsThroughARestartAndThenLeadsToBattle) {
    const auto isShown = [] { return Testing::TryFindShown("tutorialButton") != nullptr; };
    StartInLobby();
    System<PersistenceSystem>().RemoveData("meta_tutorial_step_0");
    // The step is shown on both visits but not pressed, so being seen does not count as done. Each
    // reset must also take the old button away before the step comes anew.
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
    // The record is written once the press has led on to the battle.
    EXPECT_TRUE(System<PersistenceSystem>().HasValue("meta_tutorial_step_0"));
}

TEST_F(MetaTutorialJourney, APopupOverTheLobbyOnlyPutsTheStepOff) {
    StartInLobby();
    System<PersistenceSystem>().RemoveData("meta_tutorial_step_0");
    // The popup opens before the step has come up. Two seconds later the step must still be held
    // back, and closing the popup brings it without a new visit.
    finger.Tap("customBattleButton");
    StepFor(2s);
    EXPECT_FALSE(Testing::TryFindShown("tutorialButton"));
    finger.Back();
    WaitFor("the step", [] { return Testing::TryFindShown("tutorialButton") != nullptr; });
}

// A step waits a little for what it points at; with nothing to press it comes on a later visit, so that it never holds
// the lobby. A target that goes while the step shows leaves the step open until it is back.
TEST_F(MetaTutorialJourney, AStepComesWithItsTargetAndStaysUntilTheTargetIsThere) {
    StartInLobby();
    StepFor(1s);
    System<PersistenceSystem>().RemoveData("meta_tutorial_step_0");
    // The single step points at a target named "settings", which nothing in the lobby carries
    // until the test adds it below.
    MetaTutorialSystem tutorial(Stage::Persistent(),
                                {{.Layout = "meta_tutorial/first_battle", .ActionTargetId = "settings"}});
    tutorial.Init(Machine());
    const Task<> absent = tutorial.ExecuteAsync();
    // Long enough for the step to give up waiting. Its task ends without a record, so the step is
    // still due for the next call.
    StepFor(4s);
    EXPECT_TRUE(absent.IsDone());
    EXPECT_FALSE(Testing::TryFindShown("tutorialButton"));
    EXPECT_FALSE(System<PersistenceSystem>().HasValue("meta_tutorial_step_0"));

    const Task<> step = tutorial.ExecuteAsync();
    StepFor(1s);
    ui::Element& settings = Testing::FindShown("settingsButton");
    // The target appears one second into the second wait, before the step gives up, and the step
    // then shows.
    settings.GetNode().Add<MetaTutorialActionTarget>("settings");
    StepFor(500ms);
    ASSERT_TRUE(Testing::TryFindShown("tutorialButton"));
    // With its target hidden, a press is logged and completes nothing; the same press after the
    // target is back ends the step and opens the settings, as a press on the target would.
    settings.SetActive(false);
    finger.Tap("tutorialButton");
    EXPECT_NE(GameLog().find("Unable to find action target settings."), std::string::npos);
    EXPECT_FALSE(step.IsDone());
    settings.SetActive(true);
    finger.Tap("tutorialButton");
    EXPECT_TRUE(step.IsDone() && IsOpen(UIWindowId::SettingsWindow));
    EXPECT_TRUE(System<PersistenceSystem>().HasValue("meta_tutorial_step_0"));
}

// What a step points at is kept clear only while the step is due: a level without a step, or past the leading tasks,
// leaves the lobby as it is.
TEST_F(MetaTutorialJourney, OnlyAStepThatIsDueCountsAsTheTutorialBeingActive) {
    StartInLobby();
    MetaTutorialSystem tutorial(Stage::Persistent(), {{.Level = 0, .Layout = "meta_tutorial/first_battle"},
                                                      {.Level = 3, .Layout = "meta_tutorial/friends"}});
    tutorial.Init(Machine());
    // The last case rests on this number: level 3 has a step that is not done, but with three
    // leading tasks it is already past them, so the tutorial is not active. Level 0 is below three
    // and is active until its record is set.
    ASSERT_EQ(std::ssize(GetContent<MetaSettingsContentDataCollection>().LeadingTasks()), 3);
    struct Case {
        int Level;
        bool Done;
        bool Active;
    };
    for (const Case& test : {Case{0, false, true}, {0, true, false}, {1, false, false}, {3, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << test.Level << (test.Done ? ", done" : ""));
        const std::string record = MetaTutorialSystem::RecordPrefix + std::to_string(test.Level);
        // Sets or removes the record in each case, so that no case depends on what an earlier one
        // left.
        test.Done ? System<PersistenceSystem>().SetData(record, true) : System<PersistenceSystem>().RemoveData(record);
        System<MetaModel>().UserLevel.Set(test.Level);
        EXPECT_EQ(tutorial.IsMetaTutorialActive(), test.Active);
    }
}

TEST_F(MetaTutorialJourney, AHelperCountsTheVisitOfACommunityPageAndThenOpensIt) {
    StartInLobby();
    std::string visited;
    // Stands in for the device's browser and keeps the address instead of opening it.
    Loop::Service<Device>().Browser = [&](const std::string& address) { visited = address; };
    HelperSystem::Instance().NewFromEnum(HelperSystem::UIHelperType::OpenTwitter)->Execute();
    WaitFor("the page", [&] { return visited.ends_with("/twitter"); });
    // Checked as soon as the page opens, with no further wait, so the visit must have been sent
    // before the browser was called.
    EXPECT_EQ(server.RequestCount("/api/advance_task"), 1);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
