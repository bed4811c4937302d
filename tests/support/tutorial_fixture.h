// The fixture of tests that play the tutorial through the character's controls.
#pragma once

#include "client/app/states/tutorial_state.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

// Reads the tutorial's model from the current app state and drives its player until way points go
// out or targets die. The cast is unchecked, so the helpers are only for use while the tutorial
// state is current.
class TutorialFixture : public GameTest {
protected:
    TutorialModel* Model() const { return static_cast<TutorialState&>(*Machine().CurrentState()).Model(); }
    const PlayerSelfModel& Self() const { return *Model()->PlayerSelf; }

    void WalkThrough(const Node& wayPoint) {
        WaitFor("a way point to light up", [&] { return wayPoint.IsActive(); }, 1s);
        WaitFor("a way point to be reached", [&] {
            // Steers anew at each check, until the way point switches itself off.
            WalkToward(Self(), wayPoint.Position());
            return !wayPoint.IsActive();
        });
        StandStill(Self());
    }

    void ShootDown(const PlayerOtherModel& target) {
        WaitFor(target.UserNickname + " to fall", [&] {
            // Only keeps the aim on the target as it moves; no shot is ordered here.
            TurnToward(Self(), target.PlayerVisualDataProvider()->GetAimTrigger().Position());
            return target.HealthModel.IsDead.Get();
        });
    }
};

}  // namespace Tavrin::Ostra::Client
