// The composition root of a character: the one component that starts and stops all the others on its body.
#pragma once

#include "common/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class CollisionCamera;

class PlayerVisualControllerBase : public Component {
public:
    // At each spawn.
    virtual void Init() {}
    virtual void Die(Vec3 /*hitPosition*/, Vec3 /*hitDirection*/) {}
    virtual void Deinit() {}
    // When the player leaves the battle.
    virtual void ForceDeinit() {}

protected:
    bool isInited = false;
};

// The places on another player's body that markers, cameras and aim look for.
class IPlayerVisualDataProvider {
public:
    virtual Node& GetUiAnchor() const = 0;
    virtual Node& GetCameraPoint() const = 0;
    virtual Node& GetAimTrigger() const = 0;
    virtual Node& GetFrendlyPlayerInfoAnchor() const = 0;
    // Null for a body without one.
    virtual CollisionCamera* GetCollisionCamera() const = 0;

protected:
    ~IPlayerVisualDataProvider() = default;
};

}  // namespace Tavrin::Ostra::Client
