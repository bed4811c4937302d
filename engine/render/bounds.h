// Boxes around what is drawn, and the test of whether a camera can see one.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <limits>

namespace engine {

// Aligned with the axes; empty until a point is added.
struct Bounds {
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    glm::vec3 Center() const { return (Min + Max) * 0.5F; }
    glm::vec3 Extents() const { return (Max - Min) * 0.5F; }

    void Add(glm::vec3 point, float radius = 0);
    Bounds Transformed(const glm::mat4& transform) const;
};

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // May be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;
    // The same for a ball.
    bool Touches(glm::vec3 center, float radius) const;

private:
    std::array<glm::vec4, 6> planes;
};

}  // namespace engine
