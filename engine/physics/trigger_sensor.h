// Tells which colliders enter and leave the collider of its own node, which must be there first.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/reactive/subject.h"

namespace engine {

// It looks once in each physics phase. A collider that is switched off or destroyed leaves at once, as do all of them
// when the sensor's own node is.
class TriggerSensor final : public Component {
public:
    explicit TriggerSensor(LayerMask noticed);

    // Never null.
    Subject<Collider*> Entered;
    Subject<Collider*> Exited;

    const std::vector<Collider*>& Inside() const { return inside; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Look();
    void Release(Collider& collider);
    void ReleaseAll();

    PhysicsWorld& world;
    Collider& volume = GetNode().Require<Collider>();
    LayerMask noticed;
    std::vector<Collider*> inside;
    std::vector<Collider*> overlapping;
};

}  // namespace engine
