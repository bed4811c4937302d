/*
 * Turns away unusable rays and makes the direction a unit one before the index is asked.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/reactive/loop.h"

namespace engine::Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    // The negated test also rejects a NaN distance, while infinity passes.
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return std::nullopt;
    const Vec3 unit = Normalized(direction);
    if (unit == Vec3(0)) return std::nullopt;
    return Loop::Service<PhysicsWorld>().Index.Raycast(origin, unit, maxDistance, mask);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask) {
    // Equal ends give a distance of 0, and so no hit.
    return Raycast(from, to - from, glm::distance(from, to), mask);
}

}  // namespace engine::Physics
