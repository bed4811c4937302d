/*
 * Enters a body into the simulation and takes it out again. Enabling, disabling, dooming and
 * SetKinematic all lead to Refresh, which works out whether the body should be simulated and acts
 * only on a change. Impulses pass only in between.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"
#include "engine/reactive/loop.h"

namespace engine {

RigidBody::RigidBody(Collider& collider, float mass)
    : Mass(mass), world(Loop::Service<PhysicsWorld>()), collider(collider) {
    Expect(mass > 0, "A rigid body needs a mass.");
}

RigidBody::~RigidBody() {
    if (simulated) world.GetSimulation().Remove(*this);
}

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    Refresh();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    AddImpulseAt(impulse, collider->Placed().Center);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    if (!simulated || !IsFinite(impulse) || !IsFinite(point)) return;
    // The cross product is the spin about the collider's centre: an arm of (1, 0, 0) and an
    // impulse of (0, 2, 0) give (0, 0, 2).
    world.GetSimulation().Push(*this, impulse, glm::cross(point - collider->Placed().Center, impulse));
}

void RigidBody::Refresh() {
    const bool wanted = IsLive() && !kinematic && !GetNode().IsDoomed();
    if (std::exchange(simulated, wanted) == wanted) return;
    if (simulated) {
        world.GetSimulation().Add(*this);
    } else {
        world.GetSimulation().Remove(*this);
    }
}

}  // namespace engine
