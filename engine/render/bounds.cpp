/*
 * Grows axis-aligned boxes, moves them through a matrix and tests boxes or balls against six
 * planes taken from a view-projection matrix. The planes face inward, so a negative distance means
 * outside.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace engine {

void Bounds::Add(glm::vec3 point, float radius) {
    Min = glm::min(Min, point - radius);
    Max = glm::max(Max, point + radius);
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    // An empty box has infinite negative extents, which would turn into NaN when multiplied by a
    // zero.
    if (IsEmpty()) return {};
    const glm::vec3 center = transform * glm::vec4(Center(), 1);
    glm::vec3 extents(0);
    // Taking absolute values keeps the box enclosing: extents (2, 1, 1) turned a quarter about z
    // become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(glm::vec3(transform[axis])) * Extents()[axis];
    return {center - extents, center + extents};
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // In metres, so that a ball's radius compares with them.
    for (glm::vec4& plane : planes) plane /= std::max(glm::length(glm::vec3(plane)), 1e-12F);
}

bool Frustum::Touches(const Bounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](glm::vec4 plane) {
        const glm::vec3 normal(plane);
        // Measures the corner farthest along the normal; if even that is behind one plane, the box
        // is out.
        return glm::dot(normal, bounds.Center()) + plane.w + glm::dot(glm::abs(normal), bounds.Extents()) >= 0;
    });
}

bool Frustum::Touches(glm::vec3 center, float radius) const {
    return std::ranges::all_of(
        planes, [&](glm::vec4 plane) { return glm::dot(glm::vec3(plane), center) + plane.w >= -radius; });
}

}  // namespace engine
