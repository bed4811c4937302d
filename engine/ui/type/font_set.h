// The game's typeface in two weights, with a fallback for the scripts that it lacks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/render/gpu/image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::ui {

struct Glyph {
    std::uint8_t Face = 0;
    std::uint16_t Index = 0;
    // In font sizes.
    float Advance = 0;
};

struct GlyphImage {
    // White, its coverage the alpha, which is multiplied in as textures hold it.
    engine::Image Pixels;
    // From the pen on the baseline to the top left corner, y down.
    Vec2 Bearing{0};
};

class FontSet {
public:
    FontSet();
    FontSet(const FontSet&) = delete;
    ~FontSet();

    // Throws a line that names the package to install when the machine lacks one of the faces: a program that draws
    // text asks at its start, since without them it could show nothing.
    void Require();

    // Remembered for the characters met, up to MostRemembered of each weight: past them, those met before are
    // forgotten, for other players' names may bring any of the fallback's tens of thousands.
    Glyph Find(char32_t character, bool bold);
    static constexpr std::size_t MostRemembered = 4096;
    std::size_t Remembered(bool bold) const { return glyphsByWeight[bold ? 1 : 0].size(); }
    // `shift` is the part of a pixel by which the pen stands right of a whole one.
    GlyphImage Rasterize(Glyph glyph, float pixelSize, float shift);

private:
    FT_FaceRec_* Face(std::uint8_t index);
    const std::string& FaceFile(std::uint8_t index);

    FT_LibraryRec_* library = nullptr;
    // Looked up on the first need, all three at once.
    std::optional<std::array<std::string, 3>> faceFiles;
    std::array<FT_FaceRec_*, 3> faces{};
    std::array<std::unordered_map<char32_t, Glyph>, 2> glyphsByWeight;
};

}  // namespace engine::ui
