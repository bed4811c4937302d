// The textures that hold every glyph, icon and rounded corner on screen, each rasterised at the size it is drawn at.
// It takes one page at first, and another only when what one screen shows no longer fits: a full page that holds
// what is off screen starts again. A page's texture begins with a quarter of its rows and grows as its pieces reach
// down, while all that it holds is on screen: an atlas that holds earlier drawings starts again instead.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/gpu/texture.h"
#include "engine/ui/draw/skyline.h"
#include "engine/ui/type/font_set.h"

namespace engine::ui {

class Canvas;

// Part of a texture, in its pixels. One without a texture draws nothing.
struct Region {
    const Texture* Source = nullptr;
    Vec2 Corner{0};
    Vec2 Size{0};
    Vec2 Bearing{0};
};

enum class CornerKind : std::uint8_t { Solid, Outline, Shadow };

class Atlas {
public:
    explicit Atlas(FontSet& fonts);

    const Region& White() const { return white; }
    // `pen` is the x at which the glyph stands; the region is drawn from the whole pixel left of it.
    const Region& GlyphAt(Glyph glyph, float pixelSize, float pen);
    // The top left quarter of a disc, with a last row and column that carry on as straight edges.
    const Region& Corner(CornerKind kind, int radius, int width);
    // A drawing goes into the atlas at `pixelSize`. A picture keeps a texture of its own, no larger than it is drawn:
    // made to fit `pictureBox` (to cover it if `covers`), or at its own size when there is no box.
    Region Sprite(const std::string& path, Vec2 pixelSize, Vec2 pictureBox = Vec2(0), bool covers = false);

    // Once something has not fitted, or the window that held the pieces has closed, what was drawn is incomplete:
    // Clear and draw it all again.
    bool HasOverflowed() const;
    // Something has not fitted since the last clearing.
    bool IsFull() const { return overflowed; }
    // A page grows when a piece reaches below its rows: what was drawn from the atlas before is then drawn anew, from
    // the same places. True once after each growth.
    bool TakeGrown();
    // Back to one empty page of a quarter of its rows.
    void Clear();
    // Changes with each clearing and growth, and differs between atlases: what was drawn from regions handed out
    // before no longer shows them.
    std::uint64_t Cleared() const { return cleared; }
    int Pages() const { return static_cast<int>(pages.size()); }
    // What is asked for from now on is drawn on this canvas.
    void PaintingOn(const Canvas& canvas) { painting = &canvas; }
    // After each drawing of the interface: what it left out is no longer on screen.
    void Recorded();
    // Lets go of the textures of pictures that have not been on screen for a while: left out of the drawings, or on a
    // canvas that is no longer among those `shown`. Any frame may call it, drawn or not. True when the last drawing
    // used one of them, which must then be drawn anew before it is shown again.
    bool Age(std::span<const Canvas* const> shown);
    // Puts the pictures that were unpacked, and the drawings that were rasterised, while the interface was being drawn
    // into their textures, once all are done. Before the drawing is shown.
    void TakeUnpacked();
    // Puts the pictures reduced on the pictures' threads in place of those drawn until they were ready; true if there
    // were any, and so something to draw again.
    bool TakeReducedPictures();

private:
    struct SpriteFile {
        std::filesystem::path Drawing;
        std::unordered_map<int, Region> BySize;
        bool IsPicture = false;
        Vec2 FileSize{0};
        // By the longer side.
        std::unordered_map<int, std::unique_ptr<Texture>> Pictures;
        // Those drawn from larger pixels until their reductions are done.
        std::unordered_set<int> Interim;
        // Asked for since the last drawing, and where; and whether the last drawing has it.
        bool Shown = false;
        const Canvas* ShownIn = nullptr;
        bool InDrawing = false;
        // Game time.
        std::optional<double> HiddenSince;
    };

    // A picture whose texture waits for its kept copy to be unpacked.
    struct Unpacking {
        std::string Path;
        int Key = 0;
        const Texture* Into = nullptr;
        // Drawn from larger pixels until the pictures' threads reduce them to this.
        std::optional<glm::ivec2> InterimFor;
        std::future<std::shared_ptr<engine::Image>> Pixels;
    };

    struct Page;
    // A drawing being rasterised for the place kept for it on a page.
    struct Rasterising {
        Page* Into = nullptr;
        glm::ivec2 Corner{0};
        int Size = 0;
        std::future<engine::Image> Pixels;
    };

    // Room on a page for an image of `size` pixels and its clear border, or none when the pages are full.
    std::optional<std::pair<Page*, glm::ivec2>> Place(glm::ivec2 size);
    // Pixels with their alpha multiplied in, made so where they are drawn: the upload only copies them.
    Region Insert(const engine::Image& image);
    Region Rasterise(const std::filesystem::path& drawing, int size);
    bool UnpackKept(const std::string& path, SpriteFile& file, int key, glm::ivec2 size);
    SpriteFile& Open(const std::string& path);
    Region Picture(const std::string& path, SpriteFile& file, Vec2 box, bool covers);

    struct Page {
        Page();
        Texture Pixels;
        Skyline Room;
    };

    FontSet& fonts;
    std::vector<std::unique_ptr<Page>> pages;
    Region white;
    std::unordered_map<std::uint64_t, Region> glyphs;
    std::unordered_map<std::uint64_t, Region> corners;
    std::unordered_map<std::string, SpriteFile> sprites;
    std::vector<Unpacking> unpacking;
    std::vector<Rasterising> rasterising;
    bool overflowed = false;
    bool grown = false;
    std::uint64_t cleared = 0;
    // Nothing has been recorded since the atlas was cleared: all that it holds is on screen.
    bool afresh = true;
    // Game time at which a full atlas last started again.
    std::optional<double> startedAgainAt;
    const Canvas* painting = nullptr;
};

}  // namespace engine::ui
