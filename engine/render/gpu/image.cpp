/*
 * Decodes pictures into RGBA bytes, either whole into an `Image` or row by row through
 * `ImageRows`, and writes them back as PNG. Whole pictures and drawings pass through an SDL
 * surface that `Adopt` converts and frees. `ImageRows` first tries libpng directly and falls back
 * to a decoded surface when `Reader::Open` returns null; from then on exactly one of the two
 * sources serves its rows. Failures surface as exceptions, though libpng's own jumps are first
 * turned into return values.
 */
#include "engine/render/gpu/image.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reports SDL's latest error, so call it straight after the SDL call that failed, before another
// can replace the text.
[[noreturn]] void Fail(const char* action, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("Can't {} picture {}: {}", action, file.string(), SDL_GetError()));
}

Image Adopt(SDL_Surface* loaded, const std::filesystem::path& file) {
    // Takes ownership before the null check, so the surface is freed on every way out, including
    // the throws below.
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) Fail("read", file);
    // Straight into the image, without a converted copy beside it: a picture that fills the screen is megabytes.
    if (!SDL_ISPIXELFORMAT_INDEXED(source->format->format)) {
        Image image(source->w, source->h);
        if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                              SDL_PIXELFORMAT_RGBA32, image.Data(), source->w * static_cast<int>(sizeof(Pixel))) != 0) {
            Fail("convert", file);
        }
        return image;
    }
    // A bare format number carries no palette, so indexed pixels need the surface conversion,
    // which knows their colours.
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail("convert", file);

    Image image(rgba->w, rgba->h);
    const auto* pixels = static_cast<const Pixel*>(rgba->pixels);
    // SDL may pad its rows, so the step between them comes from the pitch and not the width.
    const std::ptrdiff_t stride = rgba->pitch / static_cast<std::ptrdiff_t>(sizeof(Pixel));
    for (int y = 0; y < image.Height(); ++y) std::copy_n(pixels + y * stride, image.Width(), &image.At(0, y));
    return image;
}

}  // namespace

Image::Image(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::runtime_error("An image can't have a negative size.");
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than an `int` holds.
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Load(const std::filesystem::path& file) {
    return Adopt(IMG_Load(file.c_str()), file);
}

void Image::ReadyDecoder() {
    IMG_Init(IMG_INIT_PNG);
}

// libpng reports an error by jumping back to where the call that met it was made from; these make each such call
// in a frame of its own, with nothing in it that has a destructor, and say whether it went well.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

bool UpdateInfo(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_update_info(png, info);
    return true;
}

bool ReadRow(png_structp png, png_bytep into) {
    // Set anew for each row, because jumping to a point whose function has already returned is
    // undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, into, nullptr);
    return true;
}

// Owns the file stream and libpng's two structs. The destructor copes with any of them missing, so
// `Open` can return at any step without cleaning up by hand.
struct ImageRows::Reader {
    std::FILE* stream = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int Width = 0;
    int Height = 0;
    std::string Error;

    Reader(const Reader&) = delete;
    Reader() = default;
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (stream) std::fclose(stream);
    }

    // libpng requires that an error handler never return. The text is kept first, then control
    // jumps to the `setjmp` of whichever wrapper made the call.
    static void OnError(png_structp png, png_const_charp message) {
        static_cast<Reader*>(png_get_error_ptr(png))->Error = message;
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    // A reader of eight-bit colour rows, with alpha or without, not interlaced and with no transparent colour: what
    // a picture's file holds but for a few icons. Null for any other file, which is decoded whole.
    static std::unique_ptr<Reader> Open(const std::filesystem::path& file) {
        auto reader = std::make_unique<Reader>();
        reader->stream = std::fopen(file.c_str(), "rb");
        if (!reader->stream) return nullptr;
        std::array<png_byte, 8> signature{};
        if (std::fread(signature.data(), 1, signature.size(), reader->stream) != signature.size() ||
            png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
            return nullptr;
        }
        reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader.get(), OnError, OnWarning);
        if (!reader->png) return nullptr;
        reader->info = png_create_info_struct(reader->png);
        if (!reader->info) return nullptr;
        png_init_io(reader->png, reader->stream);
        // The eight signature bytes are already consumed from the stream; without this libpng
        // would look for them again and reject the file.
        png_set_sig_bytes(reader->png, static_cast<int>(signature.size()));
        if (!ReadHeader(reader->png, reader->info)) return nullptr;
        png_structp png = reader->png;
        png_infop info = reader->info;
        const int colour = png_get_color_type(png, info);
        if (png_get_bit_depth(png, info) != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA) ||
            png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
            return nullptr;
        }
        // Pads three-byte pixels to four with opaque alpha: 10, 20, 30 becomes 10, 20, 30, 255. It
        // has to be requested before `UpdateInfo`, which works out the row size with it included.
        if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        if (!UpdateInfo(png, info)) return nullptr;
        reader->Width = static_cast<int>(png_get_image_width(png, info));
        reader->Height = static_cast<int>(png_get_image_height(png, info));
        // A decoded row must fill the `row` buffer exactly, since libpng writes without knowing
        // its size: 100 pixels have to come to 400 bytes.
        if (reader->Width <= 0 || reader->Height <= 0 ||
            png_get_rowbytes(png, info) != static_cast<std::size_t>(reader->Width) * sizeof(Pixel)) {
            return nullptr;
        }
        return reader;
    }
};

ImageRows::ImageRows(const std::filesystem::path& file)
    : reader(Reader::Open(file)), surface(nullptr, SDL_FreeSurface), file(file) {
    // A null reader covers both unsuitable and unreadable files; SDL gets a second try, and only
    // its failure is reported.
    if (!reader) {
        surface.reset(IMG_Load(file.c_str()));
        if (!surface) Fail("read", file);
        // A palette's colours are looked up by the whole surface's conversion alone; such pictures are small.
        if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
            if (!surface) Fail("convert", file);
        }
    }
    // Comes last because `Width` needs the reader or the surface in place. The one buffer is
    // reused for each row, which is why a returned pointer lasts only until the next call.
    row.resize(static_cast<std::size_t>(Width()));
}

ImageRows::~ImageRows() = default;

int ImageRows::Width() const {
    return reader ? reader->Width : surface->w;
}

int ImageRows::Height() const {
    return reader ? reader->Height : surface->h;
}

const Pixel* ImageRows::Row(int y) {
    if (y < 0 || y >= Height()) throw std::out_of_range("An image has no such row.");
    // libpng decodes forward only, so a skipped or repeated row would silently return the wrong
    // pixels. The surface path keeps the same rule.
    if (y != next) throw std::logic_error("An image's rows are read in order, each once.");
    // Advanced before decoding, so a row that failed can't be asked for again.
    ++next;
    if (reader) {
        if (!ReadRow(reader->png, reinterpret_cast<png_bytep>(row.data()))) {
            throw std::runtime_error(fmt::format("Can't read picture {}: {}", file.string(), reader->Error));
        }
        return row.data();
    }
    // The pitch counts bytes, padding included, hence the byte pointer.
    const auto* const from =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    if (SDL_ConvertPixels(surface->w, 1, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), surface->w * static_cast<int>(sizeof(Pixel))) != 0) {
        Fail("convert", file);
    }
    return row.data();
}

Image Image::LoadDrawing(const std::filesystem::path& file, int width, int height) {
    // The SVG loader leaves its stream open, so the pointer closes it once the drawing is adopted.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!stream) Fail("read", file);
    return Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height), file);
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface borrows this image's pixels without copying them, so the image must outlive it.
    // Saving only reads them, which makes the `const_cast` sound.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

void Image::Paste(const Image& source, int x, int y) {
    // With no pixels, the corner computed next would lie before the start.
    if (source.pixels.empty()) return;
    // Checks the far corner before copying: a 4x4 source at (7, 0) in a 10x10 image reaches (10,
    // 3) and throws. A negative x or y is caught by `At` on the first row, so a misfit leaves the
    // target untouched.
    Index(x + source.width - 1, y + source.height - 1);
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.pixels[source.Index(0, row)], source.width, &At(x, y + row));
    }
}

std::size_t Image::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::runtime_error(fmt::format("Pixel ({}, {}) is outside a {}x{} image.", x, y, width, height));
    }
    // Row by row from the top: (3, 2) in an image 10 wide is 23.
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace engine
