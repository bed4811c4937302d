// The machine the game runs on, as far as the game may know it. A service of the loop.
#pragma once

#include <functional>
#include <string>

#include "engine/reactive/loop.h"
#include "engine/reactive/subject.h"

namespace engine {

class Device {
public:
    Device();

    // Raised by the application shell. Losing focus on a desktop is not a pause.
    Subject<bool> Focused;
    Subject<bool> Paused;
    Subject<> Quitting;

    // Read by the application shell. A frame rate of 0 or less is no cap.
    int TargetFrameRate = 60;
    // Read by the application shell: the game is stepped again and again between the frames it draws, for a time
    // when it goes on a frame at a time behind a still screen (loading), and the frame rate caps the drawing alone.
    bool StepBetweenFrames = false;
    bool KeepScreenAwake = false;
    bool QuitRequested = false;

    // The user's language as a locale name such as "en_US" or "ru".
    std::string Locale;

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    // Hands an http or https address to the browser; anything else is refused with a log line.
    bool OpenUrl(const std::string& address) const;
    // What takes the addresses that pass; tests put their own here.
    std::function<void(const std::string& address)> Browser;

private:
    std::string clipboard;
};

}  // namespace engine
