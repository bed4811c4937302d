/*
 * Turns sprites into textured triangles in world space and draws them with one call. Begin empties
 * the list of corners and notes the camera's pose, the Add methods append six corners for each
 * quad, and Draw uploads the list. Begin has to come first, because billboards, streaks and
 * ribbons are turned by the eye noted there. Draw leaves the list as it is, so the same corners
 * can be drawn again until the next Begin.
 */
#include "engine/render/sprite_batch.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/screen.h"
#include "engine/render/gpu/vertex_layout.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr int AtlasColumns = 4;
constexpr int AtlasRows = 2;

Image LoadAtlas() {
    const auto file = FindAsset("effects/sprites.svg");
    if (!file) Fail("The effects' sprites are missing.");
    return Image::Load(*file);
}

// Maps a place within one cell, with u and v from 0 to 1, to the whole atlas. Chip is 5, so it
// lies in column 5 % 4 = 1 and row 5 / 4 = 1, and its corner (0, 0) becomes (0.25, 0.5).
Vec2 Coordinate(Sprite sprite, float u, float v) {
    const int column = static_cast<int>(sprite) % AtlasColumns;
    const int row = static_cast<int>(sprite) / AtlasColumns;
    return (Vec2(column, row) + Vec2(u, v)) / Vec2(AtlasColumns, AtlasRows);
}

}  // namespace

SpriteBatch::SpriteBatch() : atlas(LoadAtlas()) {}

void SpriteBatch::Begin(const Node& camera) {
    corners.clear();
    eye = camera.Position();
    facing = camera.Rotation();
}

void SpriteBatch::Draw(const Mat4& viewProjection) {
    if (corners.empty()) return;
    shader.Use();
    shader.Set("viewProjection", viewProjection);
    atlas.Bind();

    const bool fresh = vertexArray.Create();
    glBindVertexArray(vertexArray.Name());
    FillBuffer(vertexBuffer, GL_ARRAY_BUFFER, std::as_bytes(std::span(corners)), GL_STREAM_DRAW);
    // The vertex array remembers the layout, so it is described just once, when the array is new.
    if (fresh) {
        DescribeVertices(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, Position)},
                                          {2, GL_FLOAT, offsetof(Corner, Coordinate)},
                                          {4, GL_UNSIGNED_BYTE, offsetof(Corner, Color), true}});
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    Screen::CountDrawCall(static_cast<int>(corners.size() / 3));
}

// Expects the corners in order around the edge, since the two triangles share the diagonal from 0
// to 2.
void SpriteBatch::Add(const std::array<Corner, 4>& quad) {
    corners.insert(corners.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void SpriteBatch::AddQuad(Sprite sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color) {
    const Pixel pixel = ToPixel(color);
    // Compares all four channels: a colour with an alpha of 0 but some red still adds light and
    // must be drawn.
    if (pixel == Pixel{}) return;
    Add({{{center - halfRight + halfUp, Coordinate(sprite, 0, 0), pixel},
          {center + halfRight + halfUp, Coordinate(sprite, 1, 0), pixel},
          {center + halfRight - halfUp, Coordinate(sprite, 1, 1), pixel},
          {center - halfRight - halfUp, Coordinate(sprite, 0, 1), pixel}}});
}

void SpriteBatch::AddBillboard(Sprite sprite, Vec3 center, float size, float angle, Vec4 color) {
    // One that fills the view would blind the player and cost a whole screen of pixels, so it fades out first.
    const float distance = glm::distance(eye, center);
    // For a size of 2 this goes from 0 at a distance of 1.6 to 1 at 3.6.
    const float presence = InverseLerp(0.8F * size, 1.8F * size, distance);

    // Drawn nearer and smaller, it looks the same but does not cut into the wall or the body that it came from.
    const float nearer = 1 - Share(std::min(size / 2, 0.5F), distance);
    center = Lerp(eye, center, nearer);
    size *= nearer;
    const Quat turned = facing * AngleAxis(angle, Axis::Forward);
    // The fade scales colour and alpha alike, as the alpha is already multiplied in.
    AddQuad(sprite, center, turned * Axis::Right * (size / 2), turned * Axis::Up * (size / 2), color * presence);
}

// At right angles to both the direction and the line of sight, so a strip widened along it shows
// its face to the eye.
Vec3 SpriteBatch::Across(Vec3 point, Vec3 direction) const {
    return Normalized(glm::cross(direction, point - eye));
}

void SpriteBatch::AddStreak(Sprite sprite, Vec3 from, Vec3 to, float width, Vec4 color) {
    const Vec3 center = (from + to) / 2.F;
    // Half the length serves as the up side, so the cell's top edge lies at `to` and its bottom
    // edge at `from`.
    AddQuad(sprite, center, Across(center, to - from) * (width / 2), to - center, color);
}

// Both ends share one sideways direction but keep their own width and colour, so the ribbon can
// taper and fade. Each samples the middle row of the cell, which keeps the picture the same along
// its length.
void SpriteBatch::AddRibbon(const RibbonEnd& from, const RibbonEnd& to) {
    const Vec3 across = Across(from.Position, to.Position - from.Position) / 2.F;
    const Vec2 left = Coordinate(Sprite::Spark, 0, 0.5F);
    const Vec2 right = Coordinate(Sprite::Spark, 1, 0.5F);
    Add({{{from.Position - across * from.Width, left, ToPixel(from.Color)},
          {from.Position + across * from.Width, right, ToPixel(from.Color)},
          {to.Position + across * to.Width, right, ToPixel(to.Color)},
          {to.Position - across * to.Width, left, ToPixel(to.Color)}}});
}

}  // namespace engine
