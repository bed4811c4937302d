// The level's solid boxes, and what they hide from a camera: a coarse picture of the depth beyond which nothing shows,
// so that buildings behind buildings are never sent to be drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;

// A box at its node whose sides, those named, are drawn by the level: from in front of such a side nothing behind
// it shows.
class Occluder final : public Component {
public:
    // One bit for each side, in the order -x, +x, -y, +y, -z, +z.
    Occluder(Vec3 size, std::uint8_t sides) : Size(size), Sides(sides) {}

    // Reads the names of the sides, "-x" to "+z"; throws on any other.
    static std::uint8_t ReadSides(std::span<const std::string> names);

    Vec3 Size;
    std::uint8_t Sides;

private:
    void OnEnabled() override;
};

class OcclusionMap {
public:
    // Columns of the map; its rows follow from the view's shape.
    static constexpr int Columns = 160;
    // The side, in cells, of the blocks that also keep their farthest depth, so that a large thing is told at once.
    static constexpr int Block = 8;

    // Draws the depth of the sides that face the camera's eye, for the occluders in its layers.
    void Build(const Camera& camera, std::span<Occluder* const> occluders);
    bool IsEmpty() const { return empty; }

    // Whether all of it lies behind what the occluders show; false for what reaches the near plane.
    bool Hides(const Bounds& world) const;
    // The same for a ball around a point of the view's own space (x right, y up, z ahead, in metres).
    bool HidesInView(Vec3 center, float radius) const;
    // The same for a triangle whose corners are given in the view's own space: tighter than a ball around it for a
    // large or long one.
    bool HidesTriangleInView(const std::array<Vec3, 3>& corners) const;
    // Whether nothing shows of the flat outline between three or four directions from the eye, drawn at the far
    // plane as the sky is: it lies beside the view, or wholly behind what the occluders show.
    bool HidesFarAway(std::span<const Vec3> directions) const;
    // From the world to the view's own space.
    const Mat4& View() const { return view; }

private:
    struct Cells {
        int Left, Bottom, Right, Top;
    };

    // A convex outline of points in the view's space, all beyond the near plane.
    void DrawSide(std::span<const Vec3> corners);
    // Every cell that the points' outline in the view may touch; empty when all of it is off the map.
    Cells Under(float lowX, float lowY, float highX, float highY) const;
    bool Behind(Cells cells, float nearest) const;
    void FillBlocks();

    Mat4 view{1};
    Vec2 scale{1};
    float nearClip = 0.1F;
    int rows = 1;
    bool empty = true;
    // The farthest depth, for each cell, of a side that covers the whole cell; infinite where none does.
    std::vector<float> depths;
    std::vector<float> blocks;
    int blockColumns = 1;
    // The nearest depth in the map: what begins nearer is never hidden.
    float nearestDepth = 0;
};

}  // namespace engine
