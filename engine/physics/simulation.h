// Moves the rigid bodies, through Bullet.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_index.h"

namespace engine {

class RigidBody;

// Bullet is shown only the bodies and the few colliders near those that are awake. While all sleep, it does not run.
class Simulation {
public:
    explicit Simulation(ColliderIndex& index);
    ~Simulation();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    void Push(const RigidBody& body, Vec3 impulse, Vec3 angularImpulse);
    void Step(float seconds);
    // Those that Bullet moves, as against those that lie still and asleep.
    int AwakeBodies() const;

private:
    struct Bullet;
    struct Body;
    struct Scenery;

    Body* Find(const RigidBody* body) const;
    void Launch();
    void Join(Body& body);
    void GatherScenery(float seconds);

    ColliderIndex& index;
    std::unique_ptr<Bullet> bullet;
    std::vector<std::unique_ptr<Scenery>> scenery;
    // Parents come before their children, the order in which poses must be written.
    std::vector<std::unique_ptr<Body>> bodies;
    // What lies near each awake body, as asked of the index in one go.
    std::vector<ColliderIndex::NearQuery> queries;
    std::vector<std::vector<Collider*>> near;
    // The islands of bodies that are still falling or were pushed of late, as of the last step.
    std::vector<int> restless;
};

}  // namespace engine
