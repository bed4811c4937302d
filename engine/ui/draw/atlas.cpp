#include "engine/ui/draw/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/resources.h"

namespace engine::ui {
namespace {

constexpr int Side = 2048;
constexpr int ShelfStep = 8;
constexpr int LargestImage = 512;
constexpr float PenSteps = 3;
// Above this a third of a pixel no longer shows.
constexpr float LargestFineText = 32;
constexpr int PictureLifetime = 600;
constexpr int MostLevelsLeftOut = 8;
constexpr Pixel Opaque{255, 255, 255, 255};

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// Sizes come in steps, so that a growing icon is not rasterised anew in every frame.
int DrawingSize(Vec2 pixelSize) {
    const int size = std::clamp(RoundToInt(std::max(pixelSize.x, pixelSize.y)), 1, LargestImage);
    return size <= 64 ? size : RoundUp(size, size <= 160 ? 8 : 64);
}

// `outside` is the distance from the edge of the shape.
float Coverage(CornerKind kind, float outside, float width) {
    const float inShape = Clamp01(0.5F - outside);
    if (kind == CornerKind::Solid) return inShape;
    if (kind == CornerKind::Outline) return inShape - Clamp01(0.5F - outside - width);
    const float nearness = 1 - Share(outside, width);
    return (1 - inShape) * nearness * nearness;
}

engine::Image DrawCorner(CornerKind kind, int radius, int width) {
    const int reach = kind == CornerKind::Shadow ? radius + width : std::max(radius, width);
    const auto center = static_cast<float>(kind == CornerKind::Shadow ? reach : radius);
    engine::Image image(reach + 2, reach + 2);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Vec2 away = center - (Vec2(x, y) + 0.5F);
            const float distance = glm::length(glm::max(away, Vec2(0))) + std::min(std::max(away.x, away.y), 0.0F);
            const float coverage = Coverage(kind, distance - static_cast<float>(radius), static_cast<float>(width));
            image.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))};
        }
    }
    return image;
}

}  // namespace

// The pieces are kept by the graphics library alone: a copy here would double the atlas's memory.
Atlas::Atlas(FontSet& fonts) : fonts(fonts), texture(Side, Side) {
    Clear();
}

void Atlas::Clear() {
    glyphs.clear();
    corners.clear();
    for (auto& [path, file] : sprites) file.BySize.clear();
    shelves.clear();
    usedHeight = 0;
    overflowed = false;
    white = Insert(engine::Image(3, 3, Opaque));
    white.Corner += 1.5F;
    white.Size = Vec2(0);
}

void Atlas::Age() {
    std::erase_if(sprites, [](auto& entry) { return entry.second.Picture && entry.second.Idle > PictureLifetime; });
    for (auto& [path, file] : sprites) ++file.Idle;
}

Region Atlas::Insert(const engine::Image& image) {
    if (image.Width() == 0 || image.Height() == 0) return {};
    // A clear border keeps neighbours, and whatever lay here before, from bleeding in.
    engine::Image framed(image.Width() + 2, image.Height() + 2);
    framed.Paste(image, 1, 1);

    const int height = RoundUp(framed.Height(), ShelfStep);
    auto [shelf, isNew] = shelves.try_emplace(height, Side, 0);
    glm::ivec2& next = shelf->second;
    if (next.x + framed.Width() > Side) {
        if (usedHeight + height > Side || framed.Width() > Side) {
            overflowed = true;
            return {};
        }
        next = {0, std::exchange(usedHeight, usedHeight + height)};
    }
    texture.Paste(framed, next.x, next.y);
    const Region region{&texture, Vec2(next + 1), Vec2(image.Width(), image.Height())};
    next.x += framed.Width();
    return region;
}

const Region& Atlas::GlyphAt(Glyph glyph, float pixelSize, float pen) {
    const auto halfPixels = static_cast<std::uint64_t>(std::clamp(RoundToInt(pixelSize * 2), 2, LargestImage * 2));
    const auto step = static_cast<std::uint64_t>(pixelSize <= LargestFineText ? (pen - std::floor(pen)) * PenSteps : 0);
    const auto [entry, isNew] = glyphs.try_emplace(halfPixels << 32 | step << 24 | glyph.Face << 16 | glyph.Index);
    if (isNew) {
        const GlyphImage image =
            fonts.Rasterize(glyph, static_cast<float>(halfPixels) / 2, static_cast<float>(step) / PenSteps);
        entry->second = Insert(image.Pixels);
        entry->second.Bearing = image.Bearing;
    }
    return entry->second;
}

const Region& Atlas::Corner(CornerKind kind, int radius, int width) {
    const auto bits = [](auto value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
    const auto [entry, isNew] = corners.try_emplace(bits(kind, 48) | bits(radius, 24) | bits(width, 0));
    if (isNew) entry->second = Insert(DrawCorner(kind, radius, width));
    return entry->second;
}

Atlas::SpriteFile& Atlas::Open(const std::string& path) {
    const auto [entry, isNew] = sprites.try_emplace(path);
    SpriteFile& file = entry->second;
    file.Idle = 0;
    if (!isNew) return file;
    if (const auto drawing = FindAsset(path + ".svg")) {
        file.Drawing = *drawing;
    } else {
        // The atlas is what keeps pictures, each fitted to the sizes at which it is drawn.
        Guarded([&] { file.Picture = Texture::Load(path); });
    }
    return file;
}

bool Atlas::FitPicture(const std::string& path, float texelsPerPixel) {
    const auto found = sprites.find(path);
    if (found == sprites.end() || !found->second.Picture) return false;
    SpriteFile& file = found->second;
    Texture& picture = *file.Picture;
    // In whole halvings of the file: the level that the graphics library picks for this drawing is always kept.
    const float ofFile = texelsPerPixel * static_cast<float>(1 << picture.LeftOutLevels());
    const int levels = ofFile >= 2 ? std::min(TruncateToInt(std::log2(ofFile)), MostLevelsLeftOut) : 0;
    const bool changes = file.Fitted ? levels < picture.LeftOutLevels() : levels != picture.LeftOutLevels();
    file.Fitted = true;
    if (changes) picture.LeaveOutLevels(levels);
    return changes;
}

Region Atlas::Sprite(const std::string& path, Vec2 pixelSize) {
    SpriteFile& file = Open(path);
    if (file.Picture) return {file.Picture.get(), Vec2(0), Vec2(file.Picture->Width(), file.Picture->Height())};
    if (file.Drawing.empty()) return {};

    const int size = DrawingSize(pixelSize);
    const auto [entry, isNew] = file.BySize.try_emplace(size);
    Region& region = entry->second;
    if (isNew) Guarded([&] { region = Insert(engine::Image::LoadDrawing(file.Drawing, size, size)); });
    return region;
}

}  // namespace engine::ui
