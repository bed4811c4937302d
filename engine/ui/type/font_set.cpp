/*
 * Finds the font files through Fontconfig, opens them with FreeType when first needed, and turns
 * characters into glyphs and glyphs into images. Find picks the face, index and advance of a
 * character, and Rasterize draws that glyph at a given size. Both work on the same open faces, and
 * Rasterize leaves its size and pen shift on them, so Find loads its glyphs unscaled and without
 * the transform. A missing or unreadable font ends in Fail with the package to install.
 */
#include "engine/ui/type/font_set.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "engine/base/fault.h"

namespace engine::ui {
namespace {

// The values index FaceNames, the found files and the open faces alike, so their order must stay
// the same in all of them.
enum FaceIndex : std::uint8_t { Regular, Bold, Fallback };

struct FaceName {
    const char* Family;
    const char* Style;
    const char* Package;
};

constexpr std::array FaceNames{FaceName{"Play", "Regular", "fonts-play"}, FaceName{"Play", "Bold", "fonts-play"},
                               FaceName{"Droid Sans Fallback", "Regular", "fonts-droid-fallback"}};

// A deleter without state, so that a unique_ptr can own a C library's object and release it on
// every way out.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* value) const {
        Free(value);
    }
};

// The file of each face, as the machine's font configuration knows it, or empty for one it lacks. Where a family
// comes in more than one format, the TrueType file is the one, since the layouts were measured with it.
std::array<std::string, FaceNames.size()> FindFaceFiles() {
    const std::unique_ptr<FcConfig, FreeWith<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
    std::array<std::string, FaceNames.size()> files;
    // Without a configuration all names stay empty, which FaceFile reports as a missing font.
    if (!config) return files;
    const std::unique_ptr<FcObjectSet, FreeWith<FcObjectSetDestroy>> wanted(
        FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, nullptr));
    for (std::size_t index = 0; index < FaceNames.size(); ++index) {
        const std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>> pattern(
            FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, FaceNames[index].Family, FC_STYLE, FcTypeString,
                           FaceNames[index].Style, nullptr));
        const std::unique_ptr<FcFontSet, FreeWith<FcFontSetDestroy>> found(
            FcFontList(config.get(), pattern.get(), wanted.get()));
        for (int font = 0; found && font < found->nfont; ++font) {
            FcChar8* file = nullptr;
            FcChar8* format = nullptr;
            if (FcPatternGetString(found->fonts[font], FC_FILE, 0, &file) != FcResultMatch) continue;
            const bool trueType = FcPatternGetString(found->fonts[font], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                                  std::string_view(reinterpret_cast<const char*>(format)) == "TrueType";
            // The first file found stands in until a TrueType one replaces it and ends the search.
            // The string belongs to the pattern, so it is copied before the font set is freed.
            if (files[index].empty() || trueType) files[index] = reinterpret_cast<const char*>(file);
            if (trueType) break;
        }
    }
    return files;
}
// FreeType counts in 64ths of a pixel.
constexpr float Fixed = 64;

}  // namespace

FontSet::FontSet() {
    Expect(FT_Init_FreeType(&library) == 0, "Can't start FreeType.");
}

FontSet::~FontSet() {
    // This also closes the faces opened from the library, so they are not released one by one.
    FT_Done_FreeType(library);
}

// The search runs once for this object, so a font installed afterwards is not noticed by it.
const std::string& FontSet::FaceFile(std::uint8_t index) {
    if (!faceFiles) faceFiles = FindFaceFiles();
    const FaceName& name = FaceNames.at(index);
    const std::string& file = faceFiles->at(index);
    if (file.empty()) {
        Fail(fmt::format("There is no font {} {} on this machine: install {}.", name.Family, name.Style, name.Package));
    }
    return file;
}

// Only looks up the files; a file that is there but can't be opened shows up later, in Face.
void FontSet::Require() {
    for (std::uint8_t index = 0; index < FaceNames.size(); ++index) FaceFile(index);
}

FT_Face FontSet::Face(std::uint8_t index) {
    if (faces[index]) return faces[index];
    const FaceName& name = FaceNames.at(index);
    const std::string& file = FaceFile(index);
    if (FT_New_Face(library, file.c_str(), 0, &faces[index]) != 0) {
        Fail(fmt::format("Can't open {}, the font {} {}: install {} again.", file, name.Family, name.Style,
                         name.Package));
    }
    return faces[index];
}

Glyph FontSet::Find(char32_t character, bool bold) {
    auto& remembered = glyphsByWeight[bold ? 1 : 0];
    // Cleared before the new entry goes in, so the reference taken below stays valid. With 4096
    // remembered, a new character leaves a map of one, while a known one clears nothing.
    if (remembered.size() >= MostRemembered && !remembered.contains(character)) remembered.clear();
    const auto [entry, isNew] = remembered.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.Face = bold ? Bold : Regular;
    // Index 0 is FreeType's sign for a character the face lacks. If the fallback lacks it too, the
    // first face stays and draws its own missing glyph.
    if (FT_Get_Char_Index(Face(glyph.Face), character) == 0 && FT_Get_Char_Index(Face(Fallback), character) != 0) {
        glyph.Face = Fallback;
    }
    FT_Face face = Face(glyph.Face);
    glyph.Index = static_cast<std::uint16_t>(FT_Get_Char_Index(face, character));
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM) == 0) {
        // Unscaled advances are in font units: 1024 in a face of 2048 units per em gives 0.5. If
        // the load fails the advance stays 0.
        glyph.Advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    return glyph;
}

GlyphImage FontSet::Rasterize(Glyph glyph, float pixelSize, float shift) {
    FT_Face face = Face(glyph.Face);
    // A shift of a quarter pixel becomes 16. It is set on each call because the face keeps the
    // transform of the glyph before.
    FT_Vector pen{RoundToInt(shift * Fixed), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens the horizontal strokes and leaves the widths that the layout has counted on.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * Fixed), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType measures the bitmap's top upwards from the baseline, so it is negated for a y that
    // points down.
    GlyphImage image{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                     Vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top)};
    for (int y = 0; y < image.Pixels.Height(); ++y) {
        for (int x = 0; x < image.Pixels.Width(); ++x) {
            // Rows are `pitch` bytes apart, which can be more than the width because of padding.
            const std::uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            image.Pixels.At(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

}  // namespace engine::ui
