/*
 * Builds delayed and repeating streams on the every-frame stream. Start times and due frames are
 * set inside the subscribe callback, so each subscriber waits on its own clock.
 */
#include "engine/reactive/timers.h"

namespace engine {

Observable<> Timer(Duration delay) {
    return Interval(delay).First();
}

Observable<> Interval(Duration period) {
    return Observable<>([period](Sink sink) {
        return EveryFrame().Subscribe(
            [period, start = Time::Elapsed(), frame = Time::Frame(), sink = std::move(sink)](const Unit& tick) mutable {
                // Frame times are rounded to nanoseconds; without the slack, 45 frames at 45 Hz fall short of a second.
                constexpr Duration Slack = 1us;
                const auto now = Time::Elapsed();
                // `frame` stays at the subscription frame, so even a zero period subscribed in
                // frame 10 first fires in 11.
                if (now - start + Slack < period || Time::Frame() == frame) return;
                start = now;
                sink(&tick);
            });
    });
}

Observable<> FrameTimer(int frames, Phase phase) {
    return Observable<>([frames, phase](Sink sink) {
        // A count of 0 in frame 10 still gives 11.
        const std::int64_t due = Time::Frame() + std::max(frames, 1);
        return EveryFrame(phase).Where([due] { return Time::Frame() >= due; }).First().AsSource()(std::move(sink));
    });
}

}  // namespace engine
