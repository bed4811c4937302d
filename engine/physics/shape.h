// The forms a collider can have, and the geometry of one that has been placed in the world.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

// A box with a skin around it: a sphere is a point with a skin, a capsule an upright line with one.
struct Shape {
    Vec3 Center{0};
    Vec3 HalfCore{0};
    float Radius = 0;

    static Shape Box(Vec3 size, Vec3 center = Vec3(0));
    static Shape Sphere(float radius, Vec3 center = Vec3(0));
    // Along y; the height includes both ends.
    static Shape Capsule(float radius, float height, Vec3 center = Vec3(0));

    bool IsBox() const { return Radius == 0; }
    float Height() const { return 2 * (HalfCore.y + Radius); }
};

struct WorldBox {
    Vec3 Min{0};
    Vec3 Max{0};

    WorldBox Grown(Vec3 margin) const { return {Min - margin, Max + margin}; }
    bool Overlaps(const WorldBox& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.z <= other.Max.z && Max.z >= other.Min.z &&
               Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
};

// These queries are in closed form. Bullet's iterate to a tolerance, which against a floor a hundred metres wide
// gives normals that wobble and a walker that jitters, at ten times the cost.
struct PlacedShape {
    struct RayHit {
        float Distance;
        Vec3 Normal;
    };

    struct Contact {
        // On this shape's surface, and out of it.
        Vec3 Point;
        Vec3 Normal;
        float Depth;
    };

    Vec3 Center{0};
    glm::mat3 Axes{1};
    Vec3 HalfCore{0};
    float Radius = 0;

    static PlacedShape Of(const Shape& shape, const Mat4& pose);

    bool IsBox() const { return Radius == 0; }
    WorldBox GetBounds() const;
    // `direction` has length 1. A ray that starts inside hits nothing.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    // How a sphere or a capsule sinks into this shape, if it does.
    std::optional<Contact> ContactWith(const PlacedShape& round) const;
    bool Overlaps(const PlacedShape& other) const;
};

}  // namespace engine
