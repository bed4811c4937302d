/*
 * Builds boxes, spheres and capsules, places them in the world and answers ray, contact and
 * overlap queries about them. Rays and contacts are first turned into the placed shape's own
 * frame, where its core is a box around the origin that lies along the axes, and the results are
 * turned back. ContactWith also settles the overlaps in which a side is round; two boxes go to
 * Bullet's detector.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr float Tiny = 1e-6F;

Vec3 NearestInBox(Vec3 point, Vec3 half) {
    return glm::min(glm::max(point, -half), half);
}

// Narrows the ray to the stretch that lies between each pair of opposite faces. With half size 1,
// origin -3 and direction 1 on an axis, the ray enters at 2, leaves at 4 and gets the normal -1.
std::optional<PlacedShape::RayHit> RayBox(Vec3 origin, Vec3 direction, float maxDistance, Vec3 half) {
    // Starting below 0 lets the last check refuse both a ray that starts inside and a box that
    // lies behind it.
    float enter = -1;
    float leave = maxDistance;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < Tiny) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = std::copysign(half[axis], direction[axis]);
        const float near = (-side - origin[axis]) / direction[axis];
        // Must be compared before `enter` is raised, or the face would never be noted.
        if (near > enter) face = axis;
        enter = std::max(enter, near);
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    Vec3 normal(0);
    normal[face] = -Sign(direction[face]);
    return PlacedShape::RayHit{enter, normal};
}

// Where a line enters the ball around the origin, in lengths of `direction`; negative if it does not.
float EnterBall(Vec3 origin, Vec3 direction, float radius) {
    const float pace = glm::dot(direction, direction);
    if (pace < Tiny) return -1;
    const float closest = -glm::dot(origin, direction) / pace;
    const Vec3 miss = origin + direction * closest;
    const float chord = radius * radius - glm::dot(miss, miss);
    return chord < 0 ? -1 : closest - std::sqrt(chord / pace);
}

// Tries an endless upright cylinder first. If the ray meets it beyond the ends of the core, or
// starts within it above or below the capsule, the ball at the nearer end decides.
std::optional<PlacedShape::RayHit> RayCapsule(Vec3 origin, Vec3 direction, float maxDistance, Vec3 half, float radius) {
    if (glm::distance(origin, NearestInBox(origin, half)) < radius) return std::nullopt;
    constexpr Vec3 Flat{1, 0, 1};
    // The entry is counted in lengths of the direction, so it still holds for the full ray after y
    // is dropped from both.
    float distance = EnterBall(origin * Flat, direction * Flat, radius);
    const float height = origin.y + direction.y * std::max(distance, 0.0F);
    if (distance < 0 || std::abs(height) > half.y)
        distance = EnterBall(origin - half * Sign(height), direction, radius);
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    const Vec3 point = origin + direction * distance;
    return PlacedShape::RayHit{distance, Normalized(point - NearestInBox(point, half))};
}

// The point of a line that is nearest to a box. Along the line, the slope of the squared distance only rises, and it
// is straight between the places where the line crosses the plane of a face.
Vec3 NearestOnLine(Vec3 start, Vec3 span, Vec3 half) {
    const auto slopeAt = [&](float share) {
        const Vec3 point = start + span * share;
        return glm::dot(point - NearestInBox(point, half), span);
    };
    float low = 0;
    float lowSlope = slopeAt(low);
    if (lowSlope >= 0) return start;
    float high = 1;
    float highSlope = slopeAt(high);
    if (highSlope <= 0) return start + span;

    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(span[axis]) < Tiny) continue;
        for (const float plane : {-half[axis], half[axis]}) {
            const float share = (plane - start[axis]) / span[axis];
            if (share <= low || share >= high) continue;
            const float slope = slopeAt(share);
            (slope < 0 ? low : high) = share;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // No crossing is left between low and high, so the slope is straight there and its zero
    // follows by proportion: slopes of -2 and 6 give a quarter of the way. lowSlope is below 0
    // here, which keeps the divisor from being 0.
    return start + span * Lerp(low, high, lowSlope / (lowSlope - highSlope));
}

// The shortest way out for a line that runs through a box; the depth is that of the line.
PlacedShape::Contact WayOut(Vec3 start, Vec3 span, Vec3 half) {
    PlacedShape::Contact best{.Depth = std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0F, -1.0F}) {
            // The end farthest behind this face: once it is out, so is the whole line. With half
            // size 2, an end at -1 is 3 deep behind the positive face.
            Vec3 deepest = span[axis] * side < 0 ? start + span : start;
            const float depth = half[axis] - deepest[axis] * side;
            if (depth >= best.Depth) continue;
            deepest[axis] = half[axis] * side;
            best = {NearestInBox(deepest, half), Vec3(0), depth};
            best.Normal[axis] = side;
        }
    }
    return best;
}

bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
    const btBoxShape boxA(ToBullet(a.HalfCore));
    const btBoxShape boxB(ToBullet(b.HalfCore));
    btBoxBoxDetector::ClosestPointInput input;
    input.m_transformA = TransformOf(a);
    input.m_transformB = TransformOf(b);
    btPointCollector contacts;
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, contacts, nullptr);
    return contacts.m_hasResult;
}

}  // namespace

Shape Shape::Box(Vec3 size, Vec3 center) {
    return {center, glm::abs(size) / 2.0F, 0};
}

Shape Shape::Sphere(float radius, Vec3 center) {
    return {center, Vec3(0), radius};
}

// The core is what remains between the round ends: radius 0.5 and height 2 leave a half core of
// 0.5. A height below twice the radius gives a sphere.
Shape Shape::Capsule(float radius, float height, Vec3 center) {
    return {center, Axis::Up * std::max(height / 2 - radius, 0.0F), radius};
}

PlacedShape PlacedShape::Of(const Shape& shape, const Mat4& pose) {
    PlacedShape placed{.Center = Vec3(pose * Vec4(shape.Center, 1))};
    Vec3 scale(0);
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = glm::length(Vec3(pose[axis]));
        // An axis scaled to nothing keeps its default direction instead of being divided by 0.
        if (scale[axis] > Tiny) placed.Axes[axis] = Vec3(pose[axis]) / scale[axis];
    }
    placed.HalfCore = shape.HalfCore * scale;
    // Scale along y stretches the core alone: at 2, a capsule of radius 0.5 and height 2 becomes 3
    // high and no wider.
    placed.Radius = shape.Radius * std::max(scale.x, scale.z);
    return placed;
}

WorldBox PlacedShape::GetBounds() const {
    const Vec3 reach =
        glm::abs(Axes[0]) * HalfCore.x + glm::abs(Axes[1]) * HalfCore.y + glm::abs(Axes[2]) * HalfCore.z + Radius;
    return {Center - reach, Center + reach};
}

std::optional<PlacedShape::RayHit> PlacedShape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    // A vector times a matrix uses the transpose, which undoes the rotation when the axes are at
    // right angles. Lengths stay the same, so the distance of a hit needs no turning back.
    const Vec3 localOrigin = (origin - Center) * Axes;
    const Vec3 localDirection = direction * Axes;
    auto hit = IsBox() ? RayBox(localOrigin, localDirection, maxDistance, HalfCore)
                       : RayCapsule(localOrigin, localDirection, maxDistance, HalfCore, Radius);
    if (hit) hit->Normal = Axes * hit->Normal;
    return hit;
}

std::optional<PlacedShape::Contact> PlacedShape::ContactWith(const PlacedShape& round) const {
    const Vec3 span = (round.Axes[1] * (2 * round.HalfCore.y)) * Axes;
    const Vec3 start = (round.Center - Center) * Axes - span / 2.0F;
    const Vec3 theirs = NearestOnLine(start, span, HalfCore);
    const Vec3 ours = NearestInBox(theirs, HalfCore);
    const float gap = glm::distance(theirs, ours);
    const float skins = Radius + round.Radius;
    if (gap >= skins) return std::nullopt;

    constexpr float Touching = 1e-4F;
    // Once the line touches or enters the core, the two nearest points no longer give a usable
    // direction, so WayOut picks a face.
    const Contact core = gap > Touching ? Contact{ours, (theirs - ours) / gap, -gap} : WayOut(start, span, HalfCore);
    // The core's depth is negative while there is a gap: a gap of 0.2 under skins of 0.5 leaves a
    // depth of 0.3.
    return Contact{Center + Axes * (core.Point + core.Normal * Radius), Axes * core.Normal, core.Depth + skins};
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (!other.IsBox()) return ContactWith(other).has_value();
    return IsBox() ? BoxesOverlap(*this, other) : other.ContactWith(*this).has_value();
}

}  // namespace engine
