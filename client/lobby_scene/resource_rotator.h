// Builds the turnable preview of an item, with a camera of its own, far below the lobby.
#pragma once

#include <memory>
#include <string>

#include "client/battle_actors/model_utilities/rotator_control.h"
#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

enum class RotatorAlignment { Right, RightEdge, UpperRight };

class ResourceRotator final : public IGameSystem {
public:
    // The preview lasts until its control is disposed.
    std::shared_ptr<RotatorControl> CreateRotator(const std::string& resourceId, RotatorAlignment alignment,
                                                  Vec3 rotationOffset = Vec3(0)) const;
};

namespace SimpleUIUtils {

// A vertical drag tilts a preview, and a horizontal one turns it.
inline void WeaponRotationHandler(Vec2 delta, RotatorControl& rotatorControl) {
    rotatorControl.Rotate(-delta.y, delta.x);
}

}  // namespace SimpleUIUtils

}  // namespace Tavrin::Ostra::Client
