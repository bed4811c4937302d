/*
 * Bends a time between 0 and 1 along an easing curve, and feeds the result to a callback frame by
 * frame until the time is up.
 */
#include "engine/ui/tween.h"

#include "engine/math/math.h"
#include "engine/reactive/loop.h"

namespace engine::ui {

float Eased(Ease ease, float time) {
    constexpr float Overshoot = 1.70158F;
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::In:
            return time * time;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InOut:
            return time * time * (3 - 2 * time);
        // Goes past 1 and comes back: 0 at time 0, about 1.088 at 0.5 and 1 at the end, so `step`
        // must bear values above 1.
        case Ease::OutBack:
            return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
    }
    return time;
}

Subscription Tween(float seconds, Ease ease, std::function<void(float)> step, std::function<void()> done) {
    step(0);
    const double start = Time::Now();
    const auto progress = [start, seconds] {
        // A length of zero or less counts as finished, which also avoids dividing by zero: `step`
        // gets 0 at once and 1 on the next frame handled.
        return seconds > 0 ? Clamp01(static_cast<float>(Time::Now() - start) / seconds) : 1;
    };
    // The stream ends with the frame that reaches 1, and lets all earlier ones through to `step` only.
    return EveryFrame()
        .Select(progress)
        .Where([ease, step](float time) {
            if (time < 1) step(Eased(ease, time));
            return time >= 1;
        })
        .First()
        .Subscribe([step, done = std::move(done)] {
            step(1);
            if (done) done();
        });
}

}  // namespace engine::ui
