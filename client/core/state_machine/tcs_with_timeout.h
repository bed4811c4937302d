// A result that an outside service's callback completes, and that is cancelled if the callback takes too long.
#pragma once

#include "common/prelude.h"
#include "engine/async/task.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

template <class T>
class TCSWithTimeout {
public:
    static constexpr int NoTimeout = -1;

    explicit TCSWithTimeout(int timeoutMs = NoTimeout) {
        Expect(timeoutMs >= NoTimeout, "A time-out is -1 or a number of milliseconds.");
        if (timeoutMs != NoTimeout) timer = Timer(Millis(timeoutMs)).Subscribe([source = tcs] { source.Cancel(); });
    }

    engine::Task<T> Task() const { return tcs.GetTask(); }
    void SetResult(T result) const { tcs.SetResult(std::move(result)); }
    void SetException(std::exception_ptr exception) const { tcs.SetException(std::move(exception)); }

private:
    CompletionSource<T> tcs;
    Subscription timer;
};

}  // namespace Tavrin::Ostra::Client
