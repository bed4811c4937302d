// Streams driven by game time. They run in the Update phase, in one order with every-frame subscribers: the order of
// subscription. The wait starts at `Subscribe`, and nothing fires in the frame in which it was subscribed.
#pragma once

#include "engine/reactive/loop.h"

namespace engine {

// Fires once, in the first frame in which the delay has passed.
Observable<> Timer(Duration delay);

// Fires again and again. Each wait starts at the frame that fired, so a long frame is never caught up with.
Observable<> Interval(Duration period);

// Fires once, that many frames later.
Observable<> FrameTimer(int frames, Phase phase = Phase::Update);

// Delivers `read()` at once, and then in each frame in which it gives something else.
template <class Reader>
auto Polled(Reader read) {
    using T = std::remove_cvref_t<std::invoke_result_t<Reader>>;
    return Observable<T>([read](Sink sink) {
        T last = read();
        sink(&last);
        return EveryFrame().Subscribe([read, last, sink = std::move(sink)]() mutable {
            T now = read();
            if (now == last) return;
            last = now;
            sink(&now);
        });
    });
}

}  // namespace engine
