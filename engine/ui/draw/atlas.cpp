#include "engine/ui/draw/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <utility>

#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"
#include "engine/ui/draw/pictures.h"

namespace engine::ui {
namespace {

// A page takes the largest image. A full atlas starts again with what is on screen, and takes another page only for
// what one screen needs, up to four.
constexpr int PageSide = 1024;
// A page's texture has only the rows that its pieces reach, a step at a time: what a screen of 1280 by 720 shows
// takes about half a page. Its pieces are laid out over the whole page, so growing moves none of them.
constexpr int PageRowsStep = PageSide / 4;
constexpr int MostPages = 4;
// Of every atlas: a drawing kept from one atlas is never taken for one of another.
std::atomic<std::uint64_t> clearings{0};
// Seconds: an atlas that fills again this soon after it started again is too small for the screens being shown.
constexpr double CrowdedAgain = 5;
constexpr int LargestImage = 512;
constexpr float PenSteps = 3;
// Above this a third of a pixel no longer shows.
constexpr float LargestFineText = 32;
// Seconds: a picture that no window has shown for this long lets go of its texture, and is unpacked again when shown.
constexpr double PictureLifetime = 1;
// A picture's texture is made anew only when its drawing grows or shrinks by a step, as while it pops up.
constexpr int PictureStep = 32;
// Up to this many times larger than it is drawn, a picture's decoded pixels are sampled well enough for the frames
// until its reduction is done.
constexpr int InterimScale = 2;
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

enum class PictureFit { AsDecoded, Interim, Reduced };

// Drawn a little smaller than it was decoded, a picture is sampled smoothly enough as it is. Somewhat smaller, it is
// drawn so until the pictures' threads have reduced it, so that the frame that first shows it is not held up.
PictureFit FitOf(glm::ivec2 decoded, glm::ivec2 size) {
    const auto within = [&](int scaleBy4) {
        return decoded.x * 4 <= size.x * scaleBy4 && decoded.y * 4 <= size.y * scaleBy4;
    };
    if (within(5)) return PictureFit::AsDecoded;
    return within(InterimScale * 4) ? PictureFit::Interim : PictureFit::Reduced;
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
            const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * 255));
            image.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

}  // namespace

// The pieces are kept by the graphics library alone: a copy here would double the atlas's memory.
Atlas::Page::Page() : Pixels(PageSide, PageRowsStep), Room({PageSide, PageSide}) {}

Atlas::Atlas(FontSet& fonts) : fonts(fonts) {
    Clear();
}

bool Atlas::HasOverflowed() const {
    return overflowed || std::ranges::any_of(pages, [](const auto& page) { return page->Pixels.IsLost(); });
}

void Atlas::Clear() {
    if (overflowed) startedAgainAt = Time::Now();
    cleared = ++clearings;
    afresh = true;
    // What was being rasterised was for the places let go here.
    rasterising.clear();
    glyphs.clear();
    corners.clear();
    for (auto& [path, file] : sprites) file.BySize.clear();
    // What is on screen takes its rows again from the first.
    pages.clear();
    pages.push_back(std::make_unique<Page>());
    overflowed = false;
    white = Insert(engine::Image(3, 3, Opaque));
    white.Corner += 1.5F;
    white.Size = Vec2(0);
}

bool Atlas::TakeGrown() {
    return std::exchange(grown, false);
}

void Atlas::Recorded() {
    painting = nullptr;
    afresh = false;
    for (auto& [path, file] : sprites) {
        file.InDrawing = std::exchange(file.Shown, false);
        if (file.InDrawing) {
            file.HiddenSince.reset();
        } else if (!file.HiddenSince) {
            file.HiddenSince = Time::Now();
        }
    }
}

bool Atlas::Age(std::span<const Canvas* const> shown) {
    const double now = Time::Now();
    for (auto& [path, file] : sprites) {
        if (!file.HiddenSince && std::ranges::find(shown, file.ShownIn) == shown.end()) file.HiddenSince = now;
    }
    bool drawingLost = false;
    std::erase_if(sprites, [&](const auto& entry) {
        const SpriteFile& file = entry.second;
        const bool old = file.IsPicture && file.HiddenSince && now - *file.HiddenSince > PictureLifetime;
        drawingLost |= old && file.InDrawing;
        return old;
    });
    return drawingLost;
}

std::optional<std::pair<Atlas::Page*, glm::ivec2>> Atlas::Place(glm::ivec2 size) {
    std::optional<glm::ivec2> corner;
    Page* page = nullptr;
    for (const auto& open : pages) {
        if ((corner = open->Room.Place(size))) {
            page = open.get();
            break;
        }
    }
    // What fills the pages after the first drawing may be long off screen; starting again lets it go.
    const bool crowded = afresh || (startedAgainAt && Time::Now() - *startedAgainAt < CrowdedAgain);
    if (!corner && crowded && pages.size() < MostPages) {
        page = pages.emplace_back(std::make_unique<Page>()).get();
        corner = page->Room.Place(size);
    }
    if (!corner) {
        overflowed = true;
        return std::nullopt;
    }
    if (const int reach = corner->y + size.y; reach > page->Pixels.Height()) {
        // Rows are taken only for what is on screen: an atlas that holds earlier drawings starts again instead, and
        // its pages are then made anew, at their new sizes.
        if (!afresh) {
            overflowed = true;
            return std::nullopt;
        }
        page->Pixels.GrowTo(RoundUp(reach, PageRowsStep));
        // What was drawn from it has its texels' places by the shorter page.
        cleared = ++clearings;
        grown = true;
    }
    return std::pair(page, *corner);
}

Region Atlas::Insert(const engine::Image& image) {
    if (image.Width() == 0 || image.Height() == 0) return {};
    // A clear border keeps neighbours, and whatever lay here before, from bleeding in.
    engine::Image framed(image.Width() + 2, image.Height() + 2);
    framed.Paste(image, 1, 1);
    const auto place = Place({framed.Width(), framed.Height()});
    if (!place) return {};
    const auto [page, corner] = *place;
    page->Pixels.PastePremultiplied(std::move(framed), corner.x, corner.y);
    return {&page->Pixels, Vec2(corner + 1), Vec2(image.Width(), image.Height())};
}

// A drawing comes out at the square size it is asked for, so its place is kept now and the drawing recorded at once,
// while the pictures' unpacking threads rasterise it; the pixels go in before the frame is shown.
Region Atlas::Rasterise(const std::filesystem::path& drawing, int size) {
    const auto place = Place({size + 2, size + 2});
    if (!place) return {};
    const auto [page, corner] = *place;
    rasterising.push_back({page, corner, size, Pictures::Get().Later([drawing, size] {
                               engine::Image framed(size + 2, size + 2);
                               framed.Paste(engine::Image::LoadDrawing(drawing, size, size), 1, 1);
                               Texture::PremultiplyAlpha(framed);
                               return framed;
                           })});
    return {&page->Pixels, Vec2(corner + 1), Vec2(static_cast<float>(size))};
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
    file.Shown = true;
    file.ShownIn = painting;
    if (!isNew) return file;
    if (const auto drawing = FindAsset(path + ".svg")) {
        file.Drawing = *drawing;
    } else {
        file.IsPicture = FindAsset(path + ".png").has_value();
    }
    return file;
}

Region Atlas::Picture(const std::string& path, SpriteFile& file, Vec2 box, bool covers) {
    Pictures& pictures = Pictures::Get();
    const int prepared = Pictures::PreparedPixels();
    // The side it is drawn at, in steps; a little over the prepared size, as while a window pops up, counts as that.
    const auto stepped = [prepared](float side) {
        const int exact = std::max(1, RoundToInt(side));
        const int pixels = exact <= 64 ? exact : RoundUp(exact, exact <= 160 ? 8 : PictureStep);
        return pixels > prepared && pixels <= prepared * 3 / 2 ? prepared : pixels;
    };
    if (file.FileSize == Vec2(0)) {
        file.FileSize = pictures.FileSizeOf(
            path, box == Vec2(0) ? std::numeric_limits<int>::max() : stepped(std::max(box.x, box.y)));
        if (file.FileSize == Vec2(0)) return {};
    }
    int side = std::numeric_limits<int>::max();
    if (box != Vec2(0)) {
        const Vec2 scales = box / file.FileSize;
        const float scale = std::min(1.0F, covers ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
        side = stepped(std::max(file.FileSize.x, file.FileSize.y) * scale);
    }
    const glm::ivec2 size = Pictures::Fitted(file.FileSize, side);
    const int key = std::max(size.x, size.y);
    std::unique_ptr<Texture>& texture = file.Pictures[key];
    if ((!texture || texture->IsLost()) && !UnpackKept(path, file, key, size)) {
        // One drawn at its file's size and larger than a prepared picture, as one that fills the screen, goes from
        // its file's rows straight into its texture: it would be decoded whole for this drawing alone.
        if (size == glm::ivec2(file.FileSize) && key > prepared) {
            if (const auto found = FindAsset(path + ".png")) {
                texture = Texture::Streamed(*found);
                return {texture.get(), Vec2(0), Vec2(texture->Width(), texture->Height())};
            }
        }
        DecodedPicture picture = pictures.Find(path, key);
        if (!picture.Pixels) return {};
        Image& pixels = *picture.Pixels;
        const PictureFit fit = FitOf({pixels.Width(), pixels.Height()}, size);
        if (fit == PictureFit::AsDecoded) {
            // Found anew for this drawing, so its pixels are handed over whole.
            texture = std::make_unique<Texture>(pixels.Width(), pixels.Height());
            texture->Paste(std::move(pixels), 0, 0);
        } else if (fit == PictureFit::Interim) {
            texture = std::make_unique<Texture>(pixels.Width(), pixels.Height());
            texture->Paste(pixels, 0, 0);
            if (file.Interim.insert(key).second) pictures.ReduceLater(path, picture.Pixels, size);
        } else {
            texture = std::make_unique<Texture>(size.x, size.y);
            texture->Paste(Pictures::Reduce(pixels, size), 0, 0);
        }
    }
    return {texture.get(), Vec2(0), Vec2(texture->Width(), texture->Height())};
}

// The texture is made now at the size the pixels will have, so that the drawing can be recorded before they come.
bool Atlas::UnpackKept(const std::string& path, SpriteFile& file, int key, glm::ivec2 size) {
    Pictures& pictures = Pictures::Get();
    const std::optional<glm::ivec2> kept = pictures.KeptSize(path, key);
    if (!kept) return false;
    const PictureFit fit = FitOf(*kept, size);
    // Pixels that are reduced later from the ones drawn meanwhile keep their own colours for that.
    std::optional<UnpackingPicture> picture =
        pictures.UnpackKept(path, key, fit == PictureFit::Reduced ? size : glm::ivec2(0), fit != PictureFit::Interim);
    if (!picture) return false;
    std::unique_ptr<Texture>& texture = file.Pictures[key];
    texture = std::make_unique<Texture>(picture->Size.x, picture->Size.y);
    unpacking.push_back({path, key, texture.get(), fit == PictureFit::Interim ? std::optional(size) : std::nullopt,
                         std::move(picture->Pixels)});
    return true;
}

void Atlas::TakeUnpacked() {
    for (Rasterising& piece : std::exchange(rasterising, {})) {
        // One that cannot be read leaves its place clear, and draws nothing, as it did when drawn here.
        engine::Image framed(piece.Size + 2, piece.Size + 2);
        Guarded([&] { framed = piece.Pixels.get(); });
        piece.Into->Pixels.PastePremultiplied(std::move(framed), piece.Corner.x, piece.Corner.y);
    }
    for (Unpacking& piece : std::exchange(unpacking, {})) {
        std::shared_ptr<Image> pixels;
        Guarded([&] { pixels = piece.Pixels.get(); });
        const auto file = sprites.find(piece.Path);
        if (file == sprites.end()) continue;
        const auto texture = file->second.Pictures.find(piece.Key);
        if (texture == file->second.Pictures.end() || texture->second.get() != piece.Into) continue;
        Texture& into = *texture->second;
        if (!pixels || pixels->Width() != into.Width() || pixels->Height() != into.Height()) {
            // Drawn as nothing, as a picture that cannot be read is.
            into.Paste(Image(into.Width(), into.Height()), 0, 0);
        } else if (!piece.InterimFor) {
            into.PastePremultiplied(std::move(*pixels), 0, 0);
        } else {
            into.Paste(*pixels, 0, 0);
            if (file->second.Interim.insert(piece.Key).second) {
                Pictures::Get().ReduceLater(piece.Path, pixels, *piece.InterimFor);
            }
        }
    }
}

bool Atlas::TakeReducedPictures() {
    bool taken = false;
    for (auto& [path, pixels] : Pictures::Get().TakeReduced()) {
        const auto found = sprites.find(path);
        if (found == sprites.end()) continue;
        SpriteFile& file = found->second;
        const int key = std::max(pixels.Width(), pixels.Height());
        if (!file.Interim.erase(key)) continue;
        auto texture = std::make_unique<Texture>(pixels.Width(), pixels.Height());
        texture->Paste(std::move(pixels), 0, 0);
        file.Pictures[key] = std::move(texture);
        taken = true;
    }
    return taken;
}

Region Atlas::Sprite(const std::string& path, Vec2 pixelSize, Vec2 pictureBox, bool covers) {
    SpriteFile& file = Open(path);
    if (file.IsPicture) {
        Region region;
        Guarded([&] { region = Picture(path, file, pictureBox, covers); });
        return region;
    }
    if (file.Drawing.empty()) return {};

    const int size = DrawingSize(pixelSize);
    const auto [entry, isNew] = file.BySize.try_emplace(size);
    Region& region = entry->second;
    if (isNew) region = Rasterise(file.Drawing, size);
    return region;
}

}  // namespace engine::ui
