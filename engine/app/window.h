// The game's window and its OpenGL ES context. One is open at a time, within the life of a loop.
#pragma once

#include <string>

#include "engine/render/gpu/image.h"
#include "engine/render/gpu/screen.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string Title = {};
    // An asset: the picture that the desktop shows for the window.
    std::string Icon = {};
    // Offscreen only: on a display the window takes the display's usable area.
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    // Draws into memory and needs no display.
    bool Offscreen = false;
    // Edges are smoothed on a graphics card. A software renderer is too slow for that, except in screenshots.
    bool AlwaysSmooth = false;
};

class Window {
public:
    // Throws a line that says what to do when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Draws the world and the interface as they stand. No game time passes.
    void Draw();
    // Shows what was drawn; offscreen it waits until the drawing is done.
    void Present();
    // Draws a frame and reads it back.
    Image Screenshot();

    // As the player drags its edges.
    void Resize(int width, int height);
    // Brings the screen's size in line with the window's.
    void SyncSize();

private:
    bool Open(const WindowOptions& options, int samples);
    void SetIcon(const std::string& asset);
    void Close();

    bool offscreen;
    bool smoothScreenshots;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
