// One texture that holds every glyph, icon and rounded corner on screen, each rasterised at the size it is drawn at.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/gpu/texture.h"
#include "engine/ui/type/font_set.h"

namespace engine::ui {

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
    bool HasOverflowed() const { return overflowed || texture.IsLost(); }
    void Clear();
    // Lets go of the pictures that have not been asked for lately.
    void Age();
    // Puts the pictures reduced on the pictures' thread in place of those drawn until they were ready; true if there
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
        int Idle = 0;
    };

    Region Insert(const engine::Image& image);
    SpriteFile& Open(const std::string& path);
    Region Picture(const std::string& path, SpriteFile& file, Vec2 box, bool covers);

    FontSet& fonts;
    Texture texture;
    Region white;
    std::unordered_map<std::uint64_t, Region> glyphs;
    std::unordered_map<std::uint64_t, Region> corners;
    std::unordered_map<std::string, SpriteFile> sprites;
    // The open shelf of each height, by where its next image goes.
    std::map<int, glm::ivec2> shelves;
    int usedHeight = 0;
    bool overflowed = false;
};

}  // namespace engine::ui
