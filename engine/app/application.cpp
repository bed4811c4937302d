#include "engine/app/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/event_pump.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/device.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game picks up where it was instead of leaping ahead.
constexpr Duration LongestFrame = 250ms;

Clock::duration FramePeriod(int frameRate) {
    return frameRate > 0 ? Clock::duration(1s) / frameRate : Clock::duration::zero();
}

}  // namespace

Application::Application(const WindowOptions& options) : window(options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Loop::Service<AudioMixer>().OpenDevice();
}

void Application::Run() {
    const auto& device = Loop::Service<Device>();
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!device.QuitRequested) {
        PumpEvents();
        window.SyncSize();

        const Clock::time_point now = Clock::now();
        Loop::Current().Step(std::min<Duration>(now - std::exchange(last, now), LongestFrame));
        window.Draw();
        window.Present();

        due = std::max(due + FramePeriod(device.TargetFrameRate), Clock::now());
        std::this_thread::sleep_until(due);
    }
    device.Quitting.Emit();
}

}  // namespace engine
