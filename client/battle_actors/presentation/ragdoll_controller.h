// Switches a soldier's skeleton between following its animation and falling as jointed bodies.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class RigidBody;
}

namespace Tavrin::Ostra::Client {

// Gives the bones under its node bodies in the shapes of their hit zones.
class RagdollController final : public Component {
public:
    RagdollController();

    void Active(Vec3 hitPosition, Vec3 hitDirection);
    void Disable();

private:
    struct Rig {
        RigidBody* Body;
        // A fall moves bones in ways that no clip takes back.
        Vec3 RestPosition;
        Quat RestRotation;
    };

    std::vector<Rig> rigs;
    RigidBody* body = nullptr;
};

}  // namespace Tavrin::Ostra::Client
