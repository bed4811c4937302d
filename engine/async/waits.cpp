/*
 * Turns streams, other tasks and background work into tasks that can be awaited. The time and
 * frame waits go through Next, which subscribes to one value of a stream and marks the shared
 * state as succeeded when it comes. For background work, Worker::Add queues a job and its
 * continuation, Serve runs the job, and the mailbox brings the outcome back to Continue.
 */
#include "engine/async/waits.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/reactive/timers.h"

namespace engine {
namespace {

// One thread, so that results come back in the order in which the work was handed in.
class Worker {
public:
    void Add(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
        // The continuation stays on the main thread; only the work crosses.
        continuations.push_back({std::move(done), Loop::BeginWork()});
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(work));
        wake.notify_one();
    }

private:
    struct Continuation {
        std::function<void(std::exception_ptr)> Done;
        PendingWork Pending;
    };

    void Serve(const std::stop_token& stop) {
        while (const auto job = Take(stop)) {
            std::exception_ptr fault;
            try {
                job();
            } catch (...) {
                fault = std::current_exception();
            }
            mailbox->Post([this, fault] { Continue(fault); });
        }
    }

    std::function<void()> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // A stop request ends the wait, but jobs still queued make the predicate true and are run
        // first. The empty function then ends the loop in Serve.
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return nullptr;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Continue(const std::exception_ptr& fault) {
        // Jobs finish in the order they were added, so the front entry belongs to this fault. It
        // is popped before Done runs, so a Done that throws or adds work leaves the pairing
        // intact.
        const Continuation next = std::move(continuations.front());
        continuations.pop_front();
        next.Done(fault);
    }

    std::shared_ptr<Mailbox> mailbox = Loop::GetMailbox();
    std::deque<Continuation> continuations;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    // Declared last, so the thread starts when the other members exist and is joined before they
    // are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

// Not a coroutine, so that a wait which nobody holds any more stops listening.
Task<> Next(const Observable<>& stream) {
    auto state = std::make_shared<detail::ResultState<void>>();
    // The state owns this subscription, so the callback takes a plain reference; a shared_ptr here
    // would keep the state alive through itself.
    state->drivers += stream.First().Subscribe([&waiting = *state] {
        waiting.status = detail::TaskState::Status::Succeeded;
        waiting.Notify();
    });
    return Task<>(std::move(state));
}

}  // namespace

Task<> Delay(Duration delay) {
    return Next(Timer(delay));
}

Task<> NextFrame(int frames) {
    return Next(FrameTimer(frames));
}

Task<> EndOfFrame() {
    return Next(EveryFrame(Phase::EndOfFrame));
}

Task<> WaitUntil(std::function<bool()> condition) {
    return condition() ? Task<>() : Next(EveryFrame().Where(std::move(condition)));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // First in list order, not in time: if task 2 fails before task 0 does, the fault of task 0 is
    // rethrown.
    std::exception_ptr first;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<int> Race(std::vector<Task<>> tasks) {
    const CompletionSource<int> winner;
    DisposableGroup watching;
    for (int index = 0; const Task<>& task : tasks) {
        watching += task.WhenDone([winner, index] { winner.SetResult(index); });
        ++index;
    }
    co_return co_await winner.GetTask();
}

void detail::RunOnWorker(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    Loop::Service<Worker>().Add(std::move(work), std::move(done));
}

}  // namespace engine
