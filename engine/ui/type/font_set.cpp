#include "engine/ui/type/font_set.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/fault.h"

namespace engine::ui {
namespace {

enum FaceIndex : std::uint8_t { Regular, Bold, Fallback };

constexpr std::array FaceFiles{"/usr/share/fonts/truetype/play/Play-Regular.ttf",
                               "/usr/share/fonts/truetype/play/Play-Bold.ttf",
                               "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
// FreeType counts in 64ths of a pixel.
constexpr float Fixed = 64;

}  // namespace

FontSet::FontSet() {
    Expect(FT_Init_FreeType(&library) == 0, "Can't start FreeType.");
}

FontSet::~FontSet() {
    FT_Done_FreeType(library);
}

FT_Face FontSet::Face(std::uint8_t index) {
    if (!faces[index] && FT_New_Face(library, FaceFiles[index], 0, &faces[index]) != 0) {
        Fail(fmt::format("Can't open {}: install fonts-play and fonts-droid-fallback.", FaceFiles[index]));
    }
    return faces[index];
}

Glyph FontSet::Find(char32_t character, bool bold) {
    const auto [entry, isNew] = glyphsByWeight[bold].try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.Face = bold ? Bold : Regular;
    if (FT_Get_Char_Index(Face(glyph.Face), character) == 0 && FT_Get_Char_Index(Face(Fallback), character) != 0) {
        glyph.Face = Fallback;
    }
    FT_Face face = Face(glyph.Face);
    glyph.Index = static_cast<std::uint16_t>(FT_Get_Char_Index(face, character));
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM) == 0) {
        glyph.Advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    return glyph;
}

GlyphImage FontSet::Rasterize(Glyph glyph, float pixelSize, float shift) {
    FT_Face face = Face(glyph.Face);
    FT_Vector pen{RoundToInt(shift * Fixed), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens the horizontal strokes and leaves the widths that the layout has counted on.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * Fixed), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                     Vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top)};
    for (int y = 0; y < image.Pixels.Height(); ++y) {
        for (int x = 0; x < image.Pixels.Width(); ++x) {
            image.Pixels.At(x, y) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
        }
    }
    return image;
}

}  // namespace engine::ui
