// Pixels in main memory, read from PNG or SVG files and written to PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

// Rows run from the top down, and alpha is not multiplied in.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // Both throw when the file cannot be read. A drawing is rasterised to fit the given box, keeping its proportions.
    static Image Load(const std::filesystem::path& file);
    static Image LoadDrawing(const std::filesystem::path& file, int width, int height);
    void SavePng(const std::filesystem::path& file) const;
    // Call on the main thread before pictures are read on another one: the decoder readies itself on first use.
    static void ReadyDecoder();

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    // Copies another image in with its top left corner at (x, y); it must fit.
    void Paste(const Image& source, int x, int y);

private:
    std::size_t Index(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// A PNG file decoded as it is stored and read a row at a time in an image's pixels, so that whatever is made of it
// (a reduction) needs no second copy of the whole picture beside the file's own.
class ImageRows {
public:
    // Throws when the file cannot be read.
    explicit ImageRows(const std::filesystem::path& file);

    int Width() const;
    int Height() const;
    // Row `y`, from the top; valid until the next call.
    const Pixel* Row(int y);

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::filesystem::path file;
    std::vector<Pixel> row;
};

}  // namespace engine
