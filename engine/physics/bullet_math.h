// Converts between the engine's vectors and Bullet's. For this folder's sources only.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/shape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    // Bullet takes w last, so no rotation is (0, 0, 0, 1) here.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline btTransform TransformOf(const PlacedShape& shape) {
    // The axes must be a pure rotation, since a quaternion can't hold scale.
    return ToBullet(shape.Center, glm::quat_cast(shape.Axes));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    // The engine's constructor takes w first: no rotation becomes (1, 0, 0, 0).
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine
