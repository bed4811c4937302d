// Things a task can wait for: time, frames, streams, other tasks and work on another thread.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/task.h"
#include "engine/reactive/loop.h"

namespace engine {

// The next value of a stream, or the current one of an observable value. The stream is listened to only while someone
// holds or awaits the task.
template <class Stream>
Task<typename Stream::Value> FirstOf(const Stream& stream) {
    using T = typename Stream::Value;
    auto state = std::make_shared<detail::ResultState<T>>();
    state->drivers += stream.First().Subscribe([&waiting = *state](const T& value) {
        waiting.value = value;
        waiting.status = detail::TaskState::Status::Succeeded;
        waiting.Notify();
    });
    return Task<T>(std::move(state));
}

Task<> Delay(Duration delay);
Task<> NextFrame(int frames = 1);
Task<> EndOfFrame();
// Asks at once and then in every frame.
Task<> WaitUntil(std::function<bool()> condition);

// The same task without its value, for WhenAll and Race.
template <class T>
Task<> Finished(Task<T> task) {
    co_await task;
}

// Waits for all, then rethrows the first fault among them.
Task<> WhenAll(std::vector<Task<>> tasks);

// The index of the first task to end, in whatever way. The others go on.
Task<int> Race(std::vector<Task<>> tasks);

namespace detail {
// Runs `work` on the worker thread and then `done` on the main thread, with what `work` threw, if anything.
void RunOnWorker(std::function<void()> work, std::function<void(std::exception_ptr)> done);
}  // namespace detail

// Runs `work` on another thread, so it must touch nothing of the game; the waiter goes on on the main thread.
template <class Work>
auto RunOnWorker(Work work) {
    using T = std::invoke_result_t<Work>;
    const CompletionSource<T> source;
    const auto result = std::make_shared<std::optional<T>>();
    detail::RunOnWorker([result, work = std::move(work)]() mutable { result->emplace(work()); },
                        [result, source](std::exception_ptr fault) {
                            if (fault) return source.SetException(std::move(fault));
                            source.SetResult(std::move(**result));
                        });
    return source.GetTask();
}

}  // namespace engine
