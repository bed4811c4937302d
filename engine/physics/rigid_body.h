// Lets a node fall, bounce and be pushed, and ties such nodes together into a ragdoll.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace engine {

// While it is live and not kinematic, the simulation owns the node's pose. It takes the pose, and the fields below,
// in the first physics phase after that begins. Bodies strike solid colliders, and pass through each other.
class RigidBody final : public Component {
public:
    // The collider is on this node or under it.
    RigidBody(Collider& collider, float mass);
    ~RigidBody() override;

    float Mass;
    float Friction = 0.8F;
    float Bounciness = 0;
    // The share of its speed, and of its spin, that it loses in a second.
    float Drag = 0.05F;
    float AngularDrag = 0.85F;
    LayerMask CollidesWith = Layers::SolidWorld;

    Collider& GetCollider() const { return *collider; }

    // A kinematic body follows its node, and forgets its speed.
    void SetKinematic(bool value);

    // Both do nothing to a body that is kinematic or switched off.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);

private:
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }
    void OnDoomed() override { Refresh(); }
    void Refresh();

    PhysicsWorld& world;
    Handle<Collider> collider;
    bool kinematic = false;
    bool simulated = false;
};

// Hangs the body of its own node from another, at the node's origin. The limits are degrees to either side of the
// pose that the two have when they start to be simulated; the twist is about the line to the collider's centre.
class Joint final : public Component {
public:
    Joint(RigidBody& connected, float swingLimit, float twistLimit)
        : Connected(connected), SwingLimit(swingLimit), TwistLimit(twistLimit) {}

    const Handle<RigidBody> Connected;
    const float SwingLimit;
    const float TwistLimit;
};

}  // namespace engine
