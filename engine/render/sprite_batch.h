// Gathers the particles, trails and shadows that one camera sees into a single draw call.
#pragma once

#include <array>
#include <vector>

#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/node.h"

namespace engine {

// Colours have their alpha multiplied in, and an alpha of 0 adds light.
class SpriteBatch {
public:
    SpriteBatch();

    // Links its program ahead of its first drawing.
    void Prepare() { shader.Prepare(); }

    void Begin(const Node& camera);
    void Draw(const Mat4& viewProjection);
    Vec3 Eye() const { return eye; }

    void AddQuad(Sprite sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color);
    // Faces the camera, turned by an angle in degrees.
    void AddBillboard(Sprite sprite, Vec3 center, float size, float angle, Vec4 color);
    // Lies along a line, with its face turned to the camera.
    void AddStreak(Sprite sprite, Vec3 from, Vec3 to, float width, Vec4 color);

    struct RibbonEnd {
        Vec3 Position;
        float Width;
        Vec4 Color;
    };
    void AddRibbon(const RibbonEnd& from, const RibbonEnd& to);

private:
    struct Corner {
        Vec3 Position;
        Vec2 Coordinate;
        Pixel Color;
    };

    void Add(const std::array<Corner, 4>& quad);
    Vec3 Across(Vec3 point, Vec3 direction) const;

    Texture atlas;
    Shader shader{"sprite"};
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    std::vector<Corner> corners;
    Vec3 eye{0};
    Quat facing;
};

}  // namespace engine
