#include "engine/render/gpu/image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("Can't {} picture {}: {}", action, file.string(), SDL_GetError()));
}

Image Adopt(SDL_Surface* loaded, const std::filesystem::path& file) {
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
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail("convert", file);

    Image image(rgba->w, rgba->h);
    const auto* pixels = static_cast<const Pixel*>(rgba->pixels);
    const std::ptrdiff_t stride = rgba->pitch / static_cast<std::ptrdiff_t>(sizeof(Pixel));
    for (int y = 0; y < image.Height(); ++y) std::copy_n(pixels + y * stride, image.Width(), &image.At(0, y));
    return image;
}

}  // namespace

Image::Image(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::runtime_error("An image can't have a negative size.");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Load(const std::filesystem::path& file) {
    return Adopt(IMG_Load(file.c_str()), file);
}

void Image::ReadyDecoder() {
    IMG_Init(IMG_INIT_PNG);
}

ImageRows::ImageRows(const std::filesystem::path& file) : surface(IMG_Load(file.c_str()), SDL_FreeSurface), file(file) {
    if (!surface) Fail("read", file);
    // A palette's colours are looked up by the whole surface's conversion alone; such pictures are small.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) Fail("convert", file);
    }
    row.resize(static_cast<std::size_t>(surface->w));
}

int ImageRows::Width() const {
    return surface->w;
}

int ImageRows::Height() const {
    return surface->h;
}

const Pixel* ImageRows::Row(int y) {
    if (y < 0 || y >= surface->h) throw std::out_of_range("An image has no such row.");
    const auto* const from =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    if (SDL_ConvertPixels(surface->w, 1, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), surface->w * static_cast<int>(sizeof(Pixel))) != 0) {
        Fail("convert", file);
    }
    return row.data();
}

Image Image::LoadDrawing(const std::filesystem::path& file, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!stream) Fail("read", file);
    return Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height), file);
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

void Image::Paste(const Image& source, int x, int y) {
    if (source.pixels.empty()) return;
    Index(x + source.width - 1, y + source.height - 1);
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.pixels[source.Index(0, row)], source.width, &At(x, y + row));
    }
}

std::size_t Image::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::runtime_error(fmt::format("Pixel ({}, {}) is outside a {}x{} image.", x, y, width, height));
    }
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace engine
