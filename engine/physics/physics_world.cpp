/*
 * Steps the simulation in each physics phase, if there is one, and only then emits Stepped, so its
 * subscribers find the bodies already moved.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/simulation.h"
#include "engine/reactive/loop.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    stepping = EveryFrame(Phase::Physics).Subscribe([this] {
        if (simulation) simulation->Step(Time::Delta());
        Stepped.Emit();
    });
}

PhysicsWorld::~PhysicsWorld() = default;

Simulation& PhysicsWorld::GetSimulation() {
    if (!simulation) simulation = std::make_unique<Simulation>(Index);
    return *simulation;
}

int PhysicsWorld::AwakeBodies() const {
    // Asking for the count does not create the simulation.
    return simulation ? simulation->AwakeBodies() : 0;
}

}  // namespace engine
