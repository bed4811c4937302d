// Walks a tree of elements and turns their panels, sprites and letters into batches of triangles.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/image.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Atlas;
class TextBlock;
struct Region;

struct DrawList {
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        // With alpha multiplied in.
        std::array<std::uint8_t, 4> Tint;
    };
    struct Batch {
        // Without one, the triangles are plain colour.
        const Texture* Source = nullptr;
        bool Opaque = false;
        // Every pixel's centre falls on a texel's centre, so the nearest texel is all that filtering would give.
        bool OnTexels = false;
        int First = 0;
        int Count = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
};

// What one element drew of itself (without its children), and how it was placed, lit and clipped then.
struct Painted {
    // A stretch of vertices drawn the same way.
    struct Run {
        const Texture* Source = nullptr;
        bool Opaque = false;
        bool OnTexels = false;
        int Count = 0;
    };

    std::vector<DrawList::Vertex> Vertices;
    std::vector<Run> Runs;
    std::array<float, 14> Entered{};
    std::uint64_t AtlasCleared = 0;
    // Pictures are asked for each time they are drawn, which keeps them from being let go.
    bool Asked = false;
};

class Painter {
public:
    // One that `stopsWhenFull` paints nothing more once a piece has not fitted in the atlas: its drawing is to be made
    // again.
    Painter(Atlas& atlas, DrawList& list, bool stopsWhenFull = false)
        : atlas(atlas), list(list), stopsWhenFull(stopsWhenFull) {}

    void PaintCanvas(Canvas& canvas);
    // Whether a recording paints the canvas.
    static bool Paints(const Canvas& canvas);
    // Lets go of what the canvas's elements keep of their drawings: one that is not painted would keep them for
    // nothing, and the windows lie hidden once opened.
    static void Forget(Element& element);

    // These draw in the box of the element that is being painted.
    void Panel(const PanelLook& look, Color tint = {});
    void Sprite(const std::string& path, Color tint, ImageFit fit, float slice, const Edges& padding);
    void Letters(const TextBlock& text, Vec2 corner, Color color);
    void TextShadow(const TextBlock& text, Vec2 corner, float alpha);
    // From now on only this much of the box is drawn in.
    void SetPortion(FillFrom from, float amount);

private:
    // What an element hands down to its children.
    struct State {
        Frame Place;
        Rect Clip;
        float Alpha = 1;
        float Brightness = 1;
        bool Greyed = false;
        bool Interactable = true;
    };
    struct Shade {
        Color From;
        Color To;
        bool Across = false;
    };
    // Keeps the points p with dot(p - Point, Inward) >= 0.
    struct HalfPlane {
        Vec2 Point;
        Vec2 Inward;
    };
    class Polygon;
    // A convex part of a quad, cut from it by up to four half planes.
    struct Piece {
        std::array<HalfPlane, 4> Planes;
        size_t Count = 0;
    };
    // Where a corner's picture is clear, in pixels from the corner of its cell nearest the middle of the panel: within
    // Inside (the hole of an outline or a shadow) and beyond Outside (past the curve of a filled corner).
    struct ClearParts {
        float Inside = 0;
        float Outside = 0;
    };

    void Paint(Element& element);
    void Enter(const Element& element);
    // The element's own drawing: what it drew last time when nothing about it, its place, light or clip has changed.
    void PaintItself(Element& element);
    std::array<float, 14> Entered() const;
    void Rounded(const Region& corner, Rect area, const Shade& shade, bool hollow, ClearParts clear);
    void Sliced(const Region& region, float border, Color tint);
    void Stamp(const Region& region, Rect area, Color tint);
    void Solid(Rect area, const Shade& shade);
    void Quad(const Texture* texture, Rect area, Rect texels, const Shade& shade, std::span<const Piece> pieces = {});
    void Emit(const Texture* texture, Polygon polygon, bool opaque, bool onTexels);
    void AddToBatch(const Texture* texture, bool opaque, bool onTexels, std::span<const DrawList::Vertex> triangles);
    bool OnTexels(Rect area, Rect texels) const;
    Vec4 Lit(Color color) const;
    int Pixels(float units) const;

    Atlas& atlas;
    DrawList& list;
    bool stopsWhenFull;
    float pixelsPerUnit = 1;
    State state;
    // The convex pieces that make up the portion; none means the whole box.
    std::vector<std::vector<HalfPlane>> portion;
    // Where the element being painted keeps what it draws.
    Painted* keeping = nullptr;
};

}  // namespace engine::ui
