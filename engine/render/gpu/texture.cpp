/*
 * Holds a picture in main memory, in a file or in the graphics library alone, and sends it there
 * with alpha multiplied in. Paste only notes what has changed and needs no window; Bind does the
 * uploading. On a new graphics object Bind sends the whole picture, and later just the stale
 * areas. Pieces queued in pending come after that, since they need the storage to exist and must
 * lie on top.
 */
#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/base/fault.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// Read at each Bind, so a change reaches a texture when it is next bound.
int masterLimit = 0;
// The rows that a large texture is uploaded in at a time.
constexpr int BandHeight = 64;

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100, and alpha
    // 255 changes nothing. Doing it twice would darken the pixel, so each path to the upload does
    // it once.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

GLint MinifyingFilter(Texture::Filter filter) {
    if (filter == Texture::Filter::Mipmaps) return GL_LINEAR_MIPMAP_NEAREST;
    return filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
}

// The next smaller level: each pixel is the mean of the two by two above it. An odd last row or column is left out, as
// the sizes of the levels leave it out.
void Halve(std::vector<Pixel>& level, int& width, int& height) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    std::vector<Pixel> half(static_cast<std::size_t>(halfWidth) * static_cast<std::size_t>(halfHeight));
    const auto at = [&](int x, int y) {
        // The clamp matters once a side is 1: column 2 * 0 + 1 does not exist there, so column 0
        // is counted twice.
        return level[static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)];
    };
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const Pixel corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                // Starting at 2 rounds the mean rather than cutting it: 10, 10, 11 and 11 give 44
                // / 4 = 11.
                int sum = 2;
                for (const Pixel& corner : corners) sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half[static_cast<std::size_t>(y) * halfWidth + x] = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B),
                                                                 mean(&Pixel::A)};
        }
    }
    // The lambda reads level, width and height by reference, so they change only after the last
    // pixel is made.
    level = std::move(half);
    width = halfWidth;
    height = halfHeight;
}

}  // namespace

Texture::Texture(Image image, Filter filter)
    : width(image.Width()), height(image.Height()), image(std::move(image)), filter(filter) {}

Texture::Texture(int width, int height, Filter filter)
    : width(width), height(height), keepsCopy(false), filter(filter) {
    Expect(filter != Filter::Mipmaps, "A texture without a copy of its pixels can't have mipmaps.");
}

bool Texture::IsLost() const {
    // A texture with a copy or a streamed file can fill itself again, so it never counts as lost,
    // nor does one not yet uploaded. Ask before the next Bind, which makes a new object without
    // the old pixels.
    return !keepsCopy && !streamed && uploaded && GlObject::HasContext() && !object.IsCurrent();
}

std::unique_ptr<Texture> Texture::Streamed(const std::filesystem::path& file) {
    // Opened here for the size alone; the pixels are read when Bind first uploads them.
    const ImageRows rows(file);
    auto texture = std::make_unique<Texture>(rows.Width(), rows.Height());
    texture->file = file;
    texture->streamed = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    for (const char* extension : {".png", ".svg"}) {
        if (const auto file = FindAsset(std::string(path) + extension)) {
            auto texture = std::make_shared<Texture>(Image::Load(*file), Filter::Mipmaps);
            // Naming the file lets Bind drop the pixels after an upload and read them again for a
            // new object.
            texture->file = *file;
            return texture;
        }
    }
    return nullptr;
}

void Texture::Paste(Image&& source, int x, int y) {
    // The two overloads hand over to each other by keepsCopy, which is fixed at construction: one
    // writes into image, the other queues pixels that it owns.
    if (keepsCopy) return Paste(static_cast<const Image&>(source), x, y);
    Expect(x >= 0 && y >= 0 && x + source.Width() <= width && y + source.Height() <= height,
           "The piece does not fit in the texture.");
    pending.push_back({std::move(source), x, y});
}

void Texture::PastePremultiplied(Image&& source, int x, int y) {
    Expect(!keepsCopy, "A texture with a copy of its pixels premultiplies them itself.");
    Paste(std::move(source), x, y);
    // Paste has just put this piece last in the queue, so back() is the right one.
    pending.back().Premultiplied = true;
}

void Texture::PremultiplyAlpha(Image& pixels) {
    Pixel* const data = pixels.Data();
    std::transform(data, data + static_cast<std::ptrdiff_t>(pixels.Width()) * pixels.Height(), data, Premultiplied);
}

void Texture::Paste(const Image& source, int x, int y) {
    if (!keepsCopy) return Paste(Image(source), x, y);
    if (!file.empty()) {
        // From now on it is a picture of its own.
        if (image.Width() != width) image = Image::Load(file);
        // With no file named, Bind keeps the pixels. Otherwise a new window would show the file's
        // picture without the piece.
        file.clear();
    }
    image.Paste(source, x, y);
    // Past this many pieces, one upload of the rows that hold them all costs less than a call for each.
    constexpr std::size_t MostPieces = 256;
    if (stale.size() < MostPieces) {
        stale.push_back({x, y, source.Width(), source.Height()});
        return;
    }
    // With areas over rows 10 to 40 and a new piece over rows 100 to 120, the list becomes one
    // full-width area from row 10, 110 rows high. Counting then starts again from one.
    int first = y;
    int end = y + source.Height();
    for (const Area& area : stale) {
        first = std::min(first, area.Y);
        end = std::max(end, area.Y + area.Height);
    }
    stale = {{0, first, Width(), end - first}};
}

void Texture::Bind() const {
    const bool fresh = object.Create();
    glBindTexture(GL_TEXTURE_2D, object.Name());
    if (fresh && keepsCopy && !file.empty() && image.Width() != width) image = Image::Load(file);
    if (fresh) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(filter));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // This sends the current image whole, stale areas included, which is why the list can be
        // cleared below.
        UploadAllLevels();
    } else if (!keepsCopy) {
        // Below.
    } else if (!stale.empty()) {
        // A changed area also changes every smaller level, so they are all made again.
        if (filter == Filter::Mipmaps) {
            UploadAllLevels();
        } else {
            for (const Area& area : stale) Upload(area);
        }
    }
    stale.clear();
    // The pieces are this texture's own, so alpha is multiplied into them where they lie.
    for (Piece& piece : pending) {
        if (!piece.Premultiplied) PremultiplyAlpha(piece.Pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, piece.X, piece.Y, piece.Pixels.Width(), piece.Pixels.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, piece.Pixels.Data());
    }
    pending.clear();
    uploaded = true;
    // Only a picture that still matches its file is dropped; for others with a copy, image is the
    // sole source for a new window.
    if (keepsCopy && !file.empty()) image = Image();
    // With a limit of 1, a picture 1024 wide is drawn from its level of 512 at most.
    if (filter == Filter::Mipmaps) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, static_cast<float>(masterLimit));
}

void Texture::GrowTo(int rows) {
    Expect(!keepsCopy && !streamed, "Only a texture that keeps no copy of its pixels grows.");
    // The first Bind fixes the storage at the height of that moment. Once that object is gone with
    // its window, growing is allowed again.
    Expect(!uploaded || !object.IsCurrent(), "A texture grows only before it is bound.");
    height = std::max(height, rows);
}

void Texture::Premultiply(const Image& source, Area area, std::vector<Pixel>& into) const {
    into.resize(static_cast<std::size_t>(area.Width) * static_cast<std::size_t>(area.Height));
    for (int row = 0; row < area.Height; ++row) {
        const Pixel* const from = source.Data() + static_cast<std::ptrdiff_t>(area.Y + row) * source.Width() + area.X;
        std::transform(from, from + area.Width, into.begin() + static_cast<std::ptrdiff_t>(row) * area.Width,
                       Premultiplied);
    }
}

void Texture::Upload(const Area& area) const {
    std::vector<Pixel> piece;
    // Multiplied into a separate list, so that image keeps its plain colours and can be pasted on
    // and sent again.
    Premultiply(image, area, piece);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, piece.data());
}

void Texture::UploadFile() const {
    ImageRows rows(file);
    // The storage was allocated with the size read in Streamed, and the rows must fit it exactly.
    Expect(rows.Width() == Width() && rows.Height() == Height(), "A picture's file has changed its size.");
    std::vector<Pixel> band(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(BandHeight));
    for (int top = 0; top < Height(); top += BandHeight) {
        // The last band may be shorter: 150 rows go as 64, 64 and 22.
        const int height = std::min(BandHeight, Height() - top);
        for (int row = 0; row < height; ++row) {
            const Pixel* const from = rows.Row(top + row);
            std::transform(from, from + Width(), band.begin() + static_cast<std::ptrdiff_t>(row) * Width(),
                           Premultiplied);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, Width(), height, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void Texture::UploadAllLevels() const {
    if (filter != Filter::Mipmaps) {
        // Null pixels only allocate the storage, which the calls for parts of it then fill.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (streamed) return UploadFile();
        if (!keepsCopy) return;
        // In bands, so that a large texture never has a third copy.
        for (int top = 0; top < Height(); top += BandHeight) {
            Upload({0, top, Width(), std::min(BandHeight, Height() - top)});
        }
        return;
    }
    std::vector<Pixel> level(image.Data(), image.Data() + static_cast<std::ptrdiff_t>(Width()) * Height());
    std::ranges::transform(level, level.begin(), Premultiplied);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    // Made on this side: the library's own mipmaps cost a software renderer more than the picture's first drawing.
    int width = Width();
    int height = Height();
    // The levels must go down to one by one, or the texture is incomplete: 5 by 3 is followed by 2
    // by 1 and 1 by 1.
    for (int index = 1; width > 1 || height > 1; ++index) {
        Halve(level, width, height);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

void Texture::SetMasterLimit(int levels) {
    masterLimit = levels;
}

int Texture::MasterLimit() {
    return masterLimit;
}

}  // namespace engine
