#include "engine/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

constexpr float Unseen = std::numeric_limits<float>::infinity();
// Taken off each side of a box, so that an edge that the level rounded never hides a sliver of what lies beyond.
constexpr float Inset = 0.01F;
// How much farther than an occluder a thing must lie to be taken for hidden: rounding, and no more.
constexpr float DepthSlack = 0.01F;
constexpr float DepthShare = 1e-4F;

// Whether what begins at this depth lies behind a cell of this depth.
bool Nearer(float cell, float nearest) {
    return cell * (1 + DepthShare) + DepthSlack < nearest;
}

constexpr std::array<std::string_view, 6> SideNames{"-x", "+x", "-y", "+y", "-z", "+z"};

// The part of a convex outline beyond the plane z = near; up to one more point than it had.
std::size_t BeyondNear(std::span<const Vec3> outline, float near, std::array<Vec3, 8>& kept) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec3 from = outline[index];
        const Vec3 to = outline[(index + 1) % outline.size()];
        if (from.z >= near) kept.at(count++) = from;
        if ((from.z < near) != (to.z < near)) kept.at(count++) = glm::mix(from, to, (near - from.z) / (to.z - from.z));
    }
    return count;
}

}  // namespace

std::uint8_t Occluder::ReadSides(std::span<const std::string> names) {
    std::uint8_t sides = 0;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(SideNames, name);
        if (found == SideNames.end()) throw std::runtime_error("An occluder names no side of its box: " + name);
        sides |= static_cast<std::uint8_t>(1U << (found - SideNames.begin()));
    }
    return sides;
}

void Occluder::OnEnabled() {
    whileEnabled += RenderWorld::Get().Occluders.Add(*this);
}

void OcclusionMap::Build(const Camera& camera, std::span<Occluder* const> occluders) {
    const Node& eye = camera.GetNode();
    view = glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
    const float tangent = std::tan(std::clamp(camera.FieldOfView, 1.F, 179.F) * Deg2Rad / 2);
    scale = {1 / (camera.Aspect() * tangent), 1 / tangent};
    nearClip = camera.NearClip;
    rows = std::clamp(static_cast<int>(std::lround(Columns / camera.Aspect())), 1, 4 * Columns);
    empty = true;
    const auto seen = [&camera](const Occluder* occluder) { return occluder->GetNode().IsIn(camera.CullingMask); };
    if (std::ranges::none_of(occluders, seen)) return;
    depths.assign(static_cast<std::size_t>(Columns * rows), Unseen);

    const Frustum frustum(camera.ViewProjection());
    for (const Occluder* occluder : occluders) {
        if (!seen(occluder)) continue;
        const Node& node = occluder->GetNode();
        const Vec3 half = glm::max(occluder->Size / 2.F - Inset, 0.F);
        const Mat4 toView = view * node.WorldMatrix();
        if (!frustum.Touches(Bounds{-half, half}.Transformed(node.WorldMatrix()))) continue;
        for (int side = 0; side < 6; ++side) {
            if ((occluder->Sides >> side & 1) == 0) continue;
            const int axis = side / 2;
            const float out = side % 2 == 0 ? -1.F : 1.F;
            const int across = (axis + 1) % 3;
            const int along = (axis + 2) % 3;
            std::array<Vec3, 4> corners{};
            constexpr std::array<Vec2, 4> Turn{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
            for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                Vec3 local(0);
                local[axis] = out * half[axis];
                local[across] = Turn[corner].x * half[across];
                local[along] = Turn[corner].y * half[along];
                corners[corner] = toView * Vec4(local, 1);
            }
            Vec3 outward(0);
            outward[axis] = out;
            const Vec3 normal = glm::mat3(toView) * outward;
            // Seen from behind, a side shows nothing: the box's far sides are hidden by its near ones.
            if (glm::dot(normal, (corners[0] + corners[2]) * 0.5F) >= 0) continue;
            std::array<Vec3, 8> kept{};
            const std::size_t count = BeyondNear(corners, nearClip, kept);
            if (count >= 3) DrawSide(std::span(kept).first(count));
        }
    }
    FillBlocks();
}

void OcclusionMap::FillBlocks() {
    blockColumns = (Columns + Block - 1) / Block;
    const int blockRows = (rows + Block - 1) / Block;
    blocks.assign(static_cast<std::size_t>(blockColumns * blockRows), Unseen);
    nearestDepth = Unseen;
    if (empty) return;
    for (int blockRow = 0; blockRow < blockRows; ++blockRow) {
        for (int blockColumn = 0; blockColumn < blockColumns; ++blockColumn) {
            float farthest = 0;
            for (int row = blockRow * Block; row < std::min(rows, (blockRow + 1) * Block); ++row) {
                const float* const line = depths.data() + static_cast<std::ptrdiff_t>(row) * Columns;
                const auto [nearer, farther] = std::minmax_element(line + blockColumn * Block,
                                                                   line + std::min(Columns, (blockColumn + 1) * Block));
                farthest = std::max(farthest, *farther);
                nearestDepth = std::min(nearestDepth, *nearer);
            }
            blocks[static_cast<std::size_t>(blockRow * blockColumns + blockColumn)] = farthest;
        }
    }
}

void OcclusionMap::DrawSide(std::span<const Vec3> corners) {
    // In cells: x from 0 to Columns across the view, y from 0 to rows up it.
    const Vec2 cells(Columns, rows);
    std::array<Vec2, 8> shown{};
    Vec2 low(Unseen);
    Vec2 high(-Unseen);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        shown.at(index) = (Vec2(corners[index]) * scale / corners[index].z + 1.F) * 0.5F * cells;
        low = glm::min(low, shown[index]);
        high = glm::max(high, shown[index]);
    }
    float area = 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 a = shown[index];
        const Vec2 b = shown[(index + 1) % corners.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (std::abs(area) < 1e-3F) return;
    const float turn = area > 0 ? 1.F : -1.F;

    // Each edge as a x + b y + c, at least 0 inside, and how much it falls across half a cell.
    struct Edge {
        float A, B, C, Reach;
    };
    std::array<Edge, 8> edges{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 a = shown[index];
        const Vec2 b = shown[(index + 1) % corners.size()];
        const float x = -turn * (b.y - a.y);
        const float y = turn * (b.x - a.x);
        edges.at(index) = {x, y, -(x * a.x + y * a.y), (std::abs(x) + std::abs(y)) * 0.5F};
    }

    // One over the depth is even across the view on a flat side: p gx + q gy + r.
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float offset = glm::dot(normal, corners[0]);
    if (std::abs(offset) < 1e-9F) return;
    const Vec2 slope = Vec2(normal) / scale * 2.F / cells / offset;
    const float base = (normal.z - normal.x / scale.x - normal.y / scale.y) / offset;
    const float slopeReach = (std::abs(slope.x) + std::abs(slope.y)) * 0.5F;

    const int bottom = std::max(0, static_cast<int>(std::floor(low.y)));
    const int top = std::min(rows - 1, static_cast<int>(std::ceil(high.y)) - 1);
    for (int row = bottom; row <= top; ++row) {
        // The cells of a row wholly inside every edge: an interval of their middles x, since the outline is convex.
        const float y = static_cast<float>(row) + 0.5F;
        float first = std::max(low.x, 0.F);
        float last = std::min(high.x, static_cast<float>(Columns));
        for (const Edge& edge : std::span(edges).first(corners.size())) {
            const float need = edge.Reach - edge.B * y - edge.C;
            if (edge.A > 0) {
                first = std::max(first, need / edge.A);
            } else if (edge.A < 0) {
                last = std::min(last, need / edge.A);
            } else if (need > 0) {
                last = -1;
            }
        }
        const int left = std::max(0, static_cast<int>(std::ceil(first - 0.5F)));
        const int right = std::min(Columns - 1, static_cast<int>(std::floor(last - 0.5F)));
        float* const line = depths.data() + static_cast<std::ptrdiff_t>(row) * Columns;
        for (int column = left; column <= right; ++column) {
            const float nearest = slope.x * (static_cast<float>(column) + 0.5F) + slope.y * y + base - slopeReach;
            if (nearest <= 0) continue;
            line[column] = std::min(line[column], 1 / nearest);
            empty = false;
        }
    }
}

OcclusionMap::Cells OcclusionMap::Under(float lowX, float lowY, float highX, float highY) const {
    const auto cell = [](float share, int count) {
        return static_cast<int>(std::floor((share + 1) * 0.5F * static_cast<float>(count)));
    };
    return {std::max(cell(lowX, Columns), 0), std::max(cell(lowY, rows), 0),
            std::min(cell(highX, Columns), Columns - 1), std::min(cell(highY, rows), rows - 1)};
}

bool OcclusionMap::Behind(Cells cells, float nearest) const {
    if (cells.Left > cells.Right || cells.Bottom > cells.Top || nearest <= nearestDepth) return false;
    const auto nearer = [nearest](float depth) { return Nearer(depth, nearest); };
    // What shows is most often told by its middle.
    if (!nearer(depths[static_cast<std::size_t>((cells.Bottom + cells.Top) / 2 * Columns +
                                                (cells.Left + cells.Right) / 2)]))
        return false;
    // The blocks under the cells hold the cells and more: when all of them are nearer, so is every cell.
    bool blocksNearer = true;
    for (int row = cells.Bottom / Block; row <= cells.Top / Block && blocksNearer; ++row) {
        for (int column = cells.Left / Block; column <= cells.Right / Block && blocksNearer; ++column) {
            blocksNearer = nearer(blocks[static_cast<std::size_t>(row * blockColumns + column)]);
        }
    }
    if (blocksNearer) return true;
    for (int row = cells.Bottom; row <= cells.Top; ++row) {
        const float* const line = depths.data() + static_cast<std::ptrdiff_t>(row) * Columns;
        if (!std::all_of(line + cells.Left, line + cells.Right + 1, nearer)) return false;
    }
    return true;
}

bool OcclusionMap::Hides(const Bounds& world) const {
    if (empty || world.IsEmpty()) return false;
    Vec2 low(Unseen);
    Vec2 high(-Unseen);
    float nearest = Unseen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) != 0 ? world.Max.x : world.Min.x, (corner & 2) != 0 ? world.Max.y : world.Min.y,
                         (corner & 4) != 0 ? world.Max.z : world.Min.z);
        const Vec3 seen = view * Vec4(point, 1);
        if (seen.z <= nearClip) return false;
        nearest = std::min(nearest, seen.z);
        const Vec2 shown = Vec2(seen) * scale / seen.z;
        low = glm::min(low, shown);
        high = glm::max(high, shown);
    }
    return Behind(Under(low.x, low.y, high.x, high.y), nearest);
}

bool OcclusionMap::HidesTriangleInView(const std::array<Vec3, 3>& corners) const {
    if (empty) return false;
    // In cells, with one over the depth, which is even across the view on a flat triangle: what of the triangle lies
    // in a row of cells, and its nearest point there, are told by the corners of its part in that row.
    std::array<Vec3, 3> shown{};
    const Vec2 cells(Columns, rows);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec3& corner = corners[index];
        if (corner.z <= nearClip) return false;
        shown[index] = Vec3((Vec2(corner) * scale / corner.z + 1.F) * 0.5F * cells, 1 / corner.z);
    }
    const auto [lowest, highest] = std::minmax({shown[0].y, shown[1].y, shown[2].y});
    const int bottom = std::max(0, static_cast<int>(std::floor(lowest)));
    const int top = std::min(rows - 1, static_cast<int>(std::floor(highest)));
    bool seen = false;
    for (int row = bottom; row <= top; ++row) {
        const float low = std::max(lowest, static_cast<float>(row));
        const float high = std::min(highest, static_cast<float>(row + 1));
        float left = Unseen;
        float right = -Unseen;
        float nearness = 0;
        const auto take = [&](Vec3 point) {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            nearness = std::max(nearness, point.z);
        };
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const Vec3 from = shown[index];
            const Vec3 to = shown[(index + 1) % shown.size()];
            if (from.y >= low && from.y <= high) take(from);
            for (const float y : {low, high}) {
                if ((from.y < y) != (to.y < y)) take(glm::mix(from, to, (y - from.y) / (to.y - from.y)));
            }
        }
        const int first = std::max(0, static_cast<int>(std::floor(left)));
        const int last = std::min(Columns - 1, static_cast<int>(std::floor(right)));
        if (first > last) continue;
        const float nearest = 1 / nearness;
        if (nearest <= nearestDepth) return false;
        const float* const line = depths.data() + static_cast<std::ptrdiff_t>(row) * Columns;
        if (!std::all_of(line + first, line + last + 1, [nearest](float depth) { return Nearer(depth, nearest); }))
            return false;
        seen = true;
    }
    return seen;
}

bool OcclusionMap::HidesFarAway(std::span<const Vec3> directions) const {
    if (empty || directions.size() < 3 || directions.size() > 4) return false;
    // Cut to the view's four sides, which all pass through the eye, what is left is what the view shows of it; a dome
    // around the eye always reaches beside it, where the outline cannot be told from its corners alone.
    std::array<Vec3, 8> outline{};
    std::size_t count = 0;
    for (const Vec3& direction : directions) outline.at(count++) = glm::mat3(view) * direction;
    for (const Vec3& side : {Vec3(-scale.x, 0, 1), Vec3(scale.x, 0, 1), Vec3(0, -scale.y, 1), Vec3(0, scale.y, 1)}) {
        std::array<Vec3, 8> kept{};
        std::size_t keptCount = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const Vec3 from = outline.at(index);
            const Vec3 to = outline.at((index + 1) % count);
            const float fromInside = glm::dot(side, from);
            const float toInside = glm::dot(side, to);
            if (fromInside >= 0) kept.at(keptCount++) = from;
            if ((fromInside < 0) != (toInside < 0)) {
                kept.at(keptCount++) = glm::mix(from, to, fromInside / (fromInside - toInside));
            }
        }
        outline = kept;
        count = keptCount;
        // Nothing of it is in the view.
        if (count == 0) return true;
    }
    Vec2 low(Unseen);
    Vec2 high(-Unseen);
    for (const Vec3& seen : std::span(outline).first(count)) {
        if (seen.z <= 1e-6F) return false;
        const Vec2 shown = Vec2(seen) * scale / seen.z;
        low = glm::min(low, shown);
        high = glm::max(high, shown);
    }
    return Behind(Under(low.x, low.y, high.x, high.y), Unseen);
}

bool OcclusionMap::HidesInView(Vec3 center, float radius) const {
    const float nearest = center.z - radius;
    if (empty || nearest <= nearClip) return false;
    // Over the ball's box, x / z is largest and smallest at its corners.
    const float nearFactor = 1 / nearest;
    const float farFactor = 1 / (center.z + radius);
    const auto span = [&](float middle, float scaleOf) {
        const float low = middle - radius;
        const float high = middle + radius;
        return Vec2(std::min(low * nearFactor, low * farFactor), std::max(high * nearFactor, high * farFactor)) *
               scaleOf;
    };
    const Vec2 across = span(center.x, scale.x);
    const Vec2 up = span(center.y, scale.y);
    return Behind(Under(across.x, up.x, across.y, up.y), nearest);
}

}  // namespace engine
