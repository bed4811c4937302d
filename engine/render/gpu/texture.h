// An image that can be drawn with. It needs no window until it is first bound.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/image.h"

namespace engine {

// Shaders read it with alpha multiplied in and with v = 0 at the top row.
class Texture {
public:
    // Mipmaps suit a picture that is shown well below its size; an atlas drawn pixel for pixel is faster without.
    enum class Filter { Nearest, Linear, Mipmaps };

    explicit Texture(Image image, Filter filter = Filter::Linear);
    // Begins blank and keeps no copy of its pixels: what is pasted waits only until it is uploaded. Such a texture is
    // lost with the window that it was uploaded in, and its owner must paste it all again.
    Texture(int width, int height, Filter filter = Filter::Linear);

    // For Resources: a ".png", or else an ".svg" at its own size; null when there is neither.
    static std::shared_ptr<Texture> Load(std::string_view path);
    // A PNG file at its own size, read row by row whenever it is uploaded and kept by the graphics library alone: a
    // picture that fills the screen has no whole copy in main memory, and reads its file again for a new window.
    // Throws when the file cannot be read.
    static std::unique_ptr<Texture> Streamed(const std::filesystem::path& file);

    int Width() const { return width; }
    int Height() const { return height; }
    // For one that keeps no copy: true once what was uploaded is gone with its window.
    bool IsLost() const;

    // Overwrites a region whose top left corner is (x, y).
    void Paste(const Image& source, int x, int y);
    // The same, taking the pixels over: one that keeps no copy holds them only until they are uploaded.
    void Paste(Image&& source, int x, int y);
    // For one that keeps no copy: pixels whose colours already carry their alpha, as PremultiplyAlpha leaves them, so
    // that the thread which made them has done that work and the upload only copies them.
    void PastePremultiplied(Image&& source, int x, int y);
    void Bind() const;
    // For one that keeps no copy and has not been bound in the open window yet: taller by rows below those it has.
    void GrowTo(int rows);

    // Multiplies the alpha into the colours, as every texture holds them.
    static void PremultiplyAlpha(Image& pixels);

    // How many of the largest mipmap levels every mipmapped texture leaves out.
    static void SetMasterLimit(int levels);
    static int MasterLimit();

private:
    struct Area {
        int X, Y, Width, Height;
    };

    void Upload(const Area& area) const;
    // The whole image, and below it the smaller levels, which are made here from the premultiplied pixels.
    void UploadAllLevels() const;
    // For one that is streamed: its file's rows, a band at a time.
    void UploadFile() const;

    struct Piece {
        Image Pixels;
        int X, Y;
        bool Premultiplied = false;
    };

    void Premultiply(const Image& source, Area area, std::vector<Pixel>& into) const;

    int width;
    int height;
    mutable Image image;
    // A picture from a file lets go of its pixels once they are uploaded, and reads them again for a new window.
    std::filesystem::path file;
    bool keepsCopy = true;
    bool streamed = false;
    Filter filter;
    mutable GlObject object{GlObject::Kind::Texture};
    mutable bool uploaded = false;
    // What was pasted since the last upload: an atlas sends only the pieces that it has just drawn.
    mutable std::vector<Area> stale;
    // The same, for a texture that keeps no copy.
    mutable std::vector<Piece> pending;
};

}  // namespace engine
