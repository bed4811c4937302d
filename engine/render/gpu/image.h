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

// A PNG file read a row at a time into an image's pixels, so that whatever is made of it (a reduction, a texture)
// needs no copy of the whole picture: a file of eight-bit colour, with or without alpha, is decoded a row at a time
// as it is asked for, and any other kind is decoded whole as it is stored.
class ImageRows {
public:
    // Throws when the file cannot be read. Only its header is read here.
    explicit ImageRows(const std::filesystem::path& file);
    ImageRows(const ImageRows&) = delete;
    ImageRows& operator=(const ImageRows&) = delete;
    ~ImageRows();

    int Width() const;
    int Height() const;
    // Row `y`, from the top; the rows are asked for in order, each once. Valid until the next call. Throws when the
    // file is damaged.
    const Pixel* Row(int y);

private:
    struct Reader;

    std::unique_ptr<Reader> reader;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::filesystem::path file;
    std::vector<Pixel> row;
    int next = 0;
};

}  // namespace engine
