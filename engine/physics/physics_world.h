// The service behind colliders, bodies and sensors. Each physics phase it moves the bodies, then lets the sensors look.
#pragma once

#include <memory>

#include "engine/physics/collider_index.h"
#include "engine/reactive/subject.h"

namespace engine {

class Simulation;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    ColliderIndex Index;
    Subject<Collider*> ColliderLeft;
    Subject<> Stepped;

    // Made when the first body needs it.
    Simulation& GetSimulation();
    int AwakeBodies() const;
    std::uint64_t NextSerial() { return serials++; }

private:
    std::unique_ptr<Simulation> simulation;
    std::uint64_t serials = 0;
    Subscription stepping;
};

}  // namespace engine
