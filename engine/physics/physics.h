// Asks what lies along a line. Triggers are hit like anything else; a collider around the start is not.
#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    // Never null, and good until the end of the frame.
    engine::Collider* Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance;

    Node& GetNode() const { return Collider->GetNode(); }
    const std::string& Tag() const { return GetNode().Tag; }
};

namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

// The nearest hit. The direction may have any length.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask);

}  // namespace Physics
}  // namespace engine
