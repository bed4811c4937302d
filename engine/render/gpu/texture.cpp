#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/scene/resources.h"

namespace engine {
namespace {

int masterLimit = 0;

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

GLint MinifyingFilter(Texture::Filter filter) {
    if (filter == Texture::Filter::Mipmaps) return GL_LINEAR_MIPMAP_NEAREST;
    return filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
}

}  // namespace

Texture::Texture(Image image, Filter filter) : image(std::move(image)), filter(filter) {}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    for (const char* extension : {".png", ".svg"}) {
        if (const auto file = FindAsset(std::string(path) + extension)) {
            return std::make_shared<Texture>(Image::Load(*file), Filter::Mipmaps);
        }
    }
    return nullptr;
}

void Texture::Paste(const Image& source, int x, int y) {
    image.Paste(source, x, y);
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, y) : y;
    endStaleRow = std::max(endStaleRow, y + source.Height());
}

void Texture::Bind() const {
    const bool fresh = object.Create();
    glBindTexture(GL_TEXTURE_2D, object.Name());
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(filter));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        Upload(0, Height());
    } else if (firstStaleRow < endStaleRow) {
        Upload(firstStaleRow, endStaleRow);
    }
    if (filter == Filter::Mipmaps) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, static_cast<float>(masterLimit));
}

void Texture::Upload(int firstRow, int endRow) const {
    const std::ptrdiff_t width = Width();
    // In bands, so that a large texture never has a third copy.
    constexpr int BandHeight = 64;
    std::vector<Pixel> band;
    for (int top = firstRow; top < endRow; top += BandHeight) {
        const int height = std::min(BandHeight, endRow - top);
        band.assign(image.Data() + top * width, image.Data() + (top + height) * width);
        std::ranges::transform(band, band.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, Width(), height, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    if (filter == Filter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    firstStaleRow = endStaleRow = 0;
}

void Texture::SetMasterLimit(int levels) {
    masterLimit = levels;
}

int Texture::MasterLimit() {
    return masterLimit;
}

}  // namespace engine
