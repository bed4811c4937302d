// Runs the current loop against the real clock, in a window.
#pragma once

#include "engine/app/window.h"

namespace engine {

class Application {
public:
    // Throws a line that says what to do when no window can be opened, or when the fonts to draw in it are missing.
    explicit Application(const WindowOptions& options);

    // Opens the sound, and returns when the device asks to quit, after raising its `Quitting`.
    void Run();

private:
    Window window;
};

}  // namespace engine
