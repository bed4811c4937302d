#include "engine/async/task.h"

#include <algorithm>

#include "engine/reactive/loop.h"

namespace engine {
namespace detail {
namespace {

// Every coroutine that has not ended, oldest first.
std::vector<Promise*> live;

// Frees, when the loop ends, the coroutines that were still waiting.
struct Reaper {
    ~Reaper() { CancelAllTasks(); }
    Subscription Closing = Loop::Closing().Subscribe(&CancelAllTasks);
};

class Cancellation final : public Disposable {
public:
    explicit Cancellation(const std::shared_ptr<TaskState>& state) : weak(state) {}

    void Dispose() override {
        if (const auto state = weak.lock()) state->Cancel();
    }
    bool IsDisposed() const override {
        const auto state = weak.lock();
        return !state || !state->IsPending();
    }

private:
    // Weak, so that a fault nobody awaits is logged when it happens and not when the group is cleared.
    std::weak_ptr<TaskState> weak;
};

}  // namespace

TaskState::~TaskState() {
    if (fault && !observed) ReportUnobservedTaskFault(fault);
}

void TaskState::SetFault(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const TaskCancelled&) {
        status = Status::Cancelled;
    } catch (...) {
        status = Status::Faulted;
        fault = std::move(exception);
    }
}

void TaskState::Cancel() {
    if (!IsPending()) return;
    const auto self = shared_from_this();
    status = Status::Cancelled;
    if (promise) promise->Cancel();
    drivers.Clear();
    // Cancelling happens in the middle of teardowns, so the waiters hear of it when that is over.
    if (ended.HasSubscribers() && Loop::Exists()) Loop::Post([self] { self->Notify(); });
}

void TaskState::Notify() {
    const auto self = shared_from_this();
    drivers.Clear();
    std::exchange(ended, {}).Emit(this);
}

void TaskState::ThrowUnlessSucceeded() {
    Expect(!IsPending(), "The task has no result yet.");
    if (status == Status::Cancelled) throw TaskCancelled();
    observed = true;
    if (fault) std::rethrow_exception(fault);
}

Promise::Promise(std::shared_ptr<TaskState> state, std::coroutine_handle<> frame)
    : state(std::move(state)), frame(frame) {
    this->state->promise = this;
    live.push_back(this);
}

Promise::~Promise() {
    std::erase(live, this);
}

void Promise::Join(const TaskOwner& owner) {
    std::erase_if(owner.tasks, [](const auto& task) { return task.expired(); });
    owner.tasks.push_back(state);
}

void Promise::Suspend(TaskState& awaited) {
    if (cancelled) return Destroy();
    if (Loop::Exists()) Loop::Service<Reaper>();
    suspended = true;
    waiting = awaited.ended.Connect([this](const void*) {
        suspended = false;
        frame.resume();
    });
}

void Promise::Cancel() {
    if (std::exchange(cancelled, true)) return;
    // The state is told first, for a cancellation that did not come through it.
    const auto kept = state;
    kept->Cancel();
    if (suspended) Destroy();
}

void Promise::Finish() {
    const auto ending = state;
    const auto object = keptAlive;
    const bool wasPending = ending->IsPending();
    if (fault) {
        ending->SetFault(fault);
    } else if (wasPending) {
        ending->status = TaskState::Status::Succeeded;
    }
    Destroy();
    if (wasPending) ending->Notify();
}

void Promise::Destroy() {
    // The object outlives the locals that may point into it.
    const auto object = std::move(keptAlive);
    state->promise = nullptr;
    waiting.Dispose();
    frame.destroy();
}

Subscription CancelOnDispose(std::shared_ptr<TaskState> state) {
    return Subscription(std::make_shared<Cancellation>(state));
}

}  // namespace detail

void TaskOwner::CancelTasks() {
    // Newest first: a step ends before the flow that called it.
    const auto ending = std::exchange(tasks, {});
    for (auto task = ending.rbegin(); task != ending.rend(); ++task) {
        if (const auto state = task->lock()) state->Cancel();
    }
}

void CancelAllTasks() {
    // Each cancellation may end other coroutines, so the list is searched afresh.
    for (;;) {
        const auto waiting = std::ranges::find(detail::live, false, &detail::Promise::IsCancelled);
        if (waiting == detail::live.end()) return;
        (*waiting)->Cancel();
    }
}

std::size_t LiveTasks() {
    return detail::live.size();
}

}  // namespace engine
