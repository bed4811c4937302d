// One texture that holds every glyph, icon and rounded corner on screen, each rasterised at the size it is drawn at.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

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
    // A drawing goes into the atlas; a picture keeps a texture of its own.
    Region Sprite(const std::string& path, Vec2 pixelSize);
    // For a picture that is about to be drawn at `texelsPerPixel` texels of its texture to a pixel (0 for one that must
    // keep every texel): the first drawing, and any larger than all before it, settle how many of its largest mipmap
    // levels it leaves out. True when that changed its size, so that a region asked for before is stale.
    bool FitPicture(const std::string& path, float texelsPerPixel);

    // Once something has not fitted, or the window that held the pieces has closed, what was drawn is incomplete:
    // Clear and draw it all again.
    bool HasOverflowed() const { return overflowed || texture.IsLost(); }
    void Clear();
    // Lets go of the pictures that have not been asked for lately.
    void Age();

private:
    struct SpriteFile {
        std::filesystem::path Drawing;
        std::unordered_map<int, Region> BySize;
        std::shared_ptr<Texture> Picture;
        bool Fitted = false;
        int Idle = 0;
    };

    Region Insert(const engine::Image& image);
    SpriteFile& Open(const std::string& path);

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
