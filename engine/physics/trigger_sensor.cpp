/*
 * After each step of the physics world, compares the colliders that really overlap the volume with
 * those remembered in `inside`, and tells of the ones that left before the ones that came. Release
 * stays silent for a collider that is not in `inside`, so no exit is told twice for one entry.
 */
#include "engine/physics/trigger_sensor.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/reactive/loop.h"

namespace engine {
namespace {

bool Holds(const std::vector<Collider*>& colliders, const Collider* collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

}  // namespace

TriggerSensor::TriggerSensor(LayerMask noticed) : world(Loop::Service<PhysicsWorld>()), noticed(noticed) {}

void TriggerSensor::OnEnabled() {
    whileEnabled += world.Stepped.Subscribe([this] { Look(); });
    whileEnabled += world.ColliderLeft.Subscribe([this](Collider* gone) {
        if (gone == &volume) return ReleaseAll();
        Release(*gone);
    });
}

void TriggerSensor::OnDisabled() {
    ReleaseAll();
}

void TriggerSensor::Look() {
    if (!volume.IsInWorld()) return;
    const PlacedShape& shape = volume.Placed();
    world.Index.FindNear(shape.GetBounds(), noticed, overlapping);
    std::erase_if(overlapping, [&](Collider* other) { return other == &volume || !shape.Overlaps(other->Placed()); });

    // Goes through a copy, since Release takes entries out of `inside`.
    for (Collider* collider : std::vector(inside)) {
        if (!Holds(overlapping, collider)) Release(*collider);
    }
    for (Collider* collider : overlapping) {
        // An earlier subscriber may have switched either side off.
        if (Holds(inside, collider) || !collider->IsInWorld() || !volume.IsInWorld() || !IsLive()) continue;
        // Recorded before the event, so that a collider switched off by a subscriber still gets
        // its exit.
        inside.push_back(collider);
        Entered.Emit(collider);
    }
}

void TriggerSensor::Release(Collider& collider) {
    if (std::erase(inside, &collider) > 0) Exited.Emit(&collider);
}

void TriggerSensor::ReleaseAll() {
    while (!inside.empty()) Release(*inside.front());
}

}  // namespace engine
