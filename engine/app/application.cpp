#include "engine/app/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/event_pump.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/device.h"
#include "engine/ui/interface.h"
#include "engine/ui/type/font_set.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game picks up where it was instead of leaping ahead.
constexpr Duration LongestFrame = 250ms;
// Between frames, the steps that wait for nothing but the next step: at most some thousands a second.
constexpr Duration IdleStep = 250us;

Clock::duration FramePeriod(int frameRate) {
    return frameRate > 0 ? Clock::duration(1s) / frameRate : Clock::duration::zero();
}

// Before the window opens: without its fonts the game could only show a black window.
const WindowOptions& RequireFonts(const WindowOptions& options) {
    Loop::Service<ui::Interface>().Fonts().Require();
    return options;
}

}  // namespace

Application::Application(const WindowOptions& options) : window(RequireFonts(options)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void Application::Run() {
    // Opened once the game is made, so that its log begins with the game's own start and not with the sound's.
    Loop::Service<AudioMixer>().OpenDevice();
    const auto& device = Loop::Service<Device>();
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!device.QuitRequested) {
        PumpEvents();
        window.SyncSize();

        const Clock::time_point now = Clock::now();
        Loop::Current().Step(std::min<Duration>(now - std::exchange(last, now), LongestFrame));
        if (device.StepBetweenFrames && Clock::now() < due) {
            // With no answer on its way, a step that waits a frame need not come sooner than this.
            if (!Loop::Current().IsWorkPending()) std::this_thread::sleep_for(IdleStep);
            continue;
        }
        window.Draw();
        window.Present();

        // Stepping between frames, a frame that was drawn late still leaves the steps a whole period before the next.
        const Clock::duration period = FramePeriod(device.TargetFrameRate);
        due = std::max(due + period, Clock::now() + (device.StepBetweenFrames ? period : Clock::duration::zero()));
        if (!device.StepBetweenFrames) {
            // An answer that comes before the next frame is taken in at once, so that what waits for it goes on, and
            // asks its next question, in this pause instead of a frame later.
            Loop::Current().Settle(due - Clock::now());
            std::this_thread::sleep_until(due);
        }
    }
    device.Quitting.Emit();
}

}  // namespace engine
