// The tutorial, played through the character's controls.
#include <gmock/gmock.h>

#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/states/tutorial_state.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

class Tutorial : public GameTest {
protected:
    TutorialModel* Model() const { return static_cast<TutorialState&>(*Machine().CurrentState()).Model(); }
    const PlayerSelfModel& Self() const { return *Model()->PlayerSelf; }

    void WalkThrough(const Node& wayPoint) {
        WaitFor("a way point to light up", [&] { return wayPoint.IsActive(); }, 1s);
        WaitFor("a way point to be reached", [&] {
            WalkToward(Self(), wayPoint.Position());
            return !wayPoint.IsActive();
        });
        StandStill(Self());
    }

    void ShootDown(const PlayerOtherModel& target) {
        WaitFor(target.UserNickname + " to fall", [&] {
            TurnToward(Self(), target.PlayerVisualDataProvider()->GetAimTrigger().Position());
            return target.HealthModel.IsDead.Get();
        });
    }
};

TEST_F(Tutorial, CanBeFinishedWithAutomaticFireSwitchedOff) {
    StartAsNewPlayer();
    System<UserLocalSettingsSystem>().AutoShooting.Set(false);
    WaitFor("the range", [&] { return Model() != nullptr; });
    const auto& range = *Stage::Find<BattleGeometryContainerTutorial>();

    StepFor(1s);
    EXPECT_FALSE(range.WayPoints.front()->IsLive()) << "before the player has looked around";
    TurnToward(Self(), {5, 1.6F, 10});
    for (const auto& wayPoint : range.WayPoints) WalkThrough(wayPoint->GetNode());

    for (const auto& target : Model()->EnemyPlayers) EXPECT_FALSE(target->HealthModel.IsDead.Get());
    for (const auto& target : Model()->EnemyPlayers) ShootDown(*target);

    WaitForState(GameStateType::Meta, 4s);
    EXPECT_EQ(server.RequestCount("/api/advance_task"), 1);
    EXPECT_FALSE(System<UserLocalSettingsSystem>().AutoShooting.Get());
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
