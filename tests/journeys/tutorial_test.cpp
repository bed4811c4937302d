// The tutorial, played through the character's controls.
#include <gmock/gmock.h>

#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "tests/support/tutorial_fixture.h"

namespace Tavrin::Ostra::Client {

namespace {

using Tutorial = TutorialFixture;

TEST_F(Tutorial, CanBeFinishedWithAutomaticFireSwitchedOff) {
    StartAsNewPlayer();
    System<UserLocalSettingsSystem>().AutoShooting.Set(false);
    WaitFor("the range", [&] { return Model() != nullptr; });
    const auto& range = *Stage::Find<BattleGeometryContainerTutorial>();

    StepFor(1s);
    EXPECT_FALSE(range.WayPoints.front()->IsLive()) << "before the player has looked around";
    TurnToward(Self(), {5, 1.6F, 10});
    std::vector<std::string> counts;
    for (const auto& wayPoint : range.WayPoints) {
        const Node& point = wayPoint->GetNode();
        WaitFor("the marker's count", [&] {
            if (point.IsActive()) WalkToward(Self(), point.Position());
            return point.IsActive() && Testing::TryFindShown("moveTaskProgress") != nullptr;
        });
        counts.push_back(Testing::ShownText("moveTaskProgress"));
        WalkThrough(point);
    }
    EXPECT_THAT(counts, testing::ElementsAre("1 / 3", "2 / 3", "3 / 3"));

    for (const auto& target : Model()->EnemyPlayers) EXPECT_FALSE(target->HealthModel.IsDead.Get());
    for (const auto& target : Model()->EnemyPlayers) ShootDown(*target);

    WaitForState(GameStateType::Meta, 4s);
    EXPECT_EQ(server.RequestCount("/api/advance_task"), 1);
    EXPECT_FALSE(System<UserLocalSettingsSystem>().AutoShooting.Get());
}

// Looking around may end facing the wall behind the start; moving begins facing the first way point all the same.
TEST_F(Tutorial, MovingStartsFacingTheFirstWayPointWhereverTheLookEnded) {
    StartAsNewPlayer();
    WaitFor("the range", [&] { return Model() != nullptr; });
    const Node& first = Stage::Find<BattleGeometryContainerTutorial>()->WayPoints.front()->GetNode();
    const Node& body = Self().SelfVisualController()->CharacterRotation().GetNode();
    const auto offFirst = [&] {
        const Vec3 ahead = first.Position() - body.Position();
        return std::abs(DeltaAngle(YawOf(body.Rotation()), YawOf(LookRotation({ahead.x, 0, ahead.z}))));
    };
    StepFor(1s);
    // The swipe goes on after the first turn has ended the look step.
    WaitFor("the turn away", [&] {
        TurnToward(Self(), body.Position() + Vec3(1, 1.6F, -10));
        return offFirst() > 150 && first.IsActive();
    });
    StepFor(300ms);
    EXPECT_GT(offFirst(), 150) << "while the view is still moving";
    StepFor(1500ms);
    EXPECT_LT(offFirst(), 5);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
