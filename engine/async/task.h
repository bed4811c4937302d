// Eager coroutines on the main thread.
//
// A task runs until its first wait as soon as it is called, and goes on whether or not anyone keeps it. Any number of
// coroutines may await it; a fault that none of them saw is logged. A member coroutine is tied to its object:
//  - an object owned by a shared_ptr (through enable_shared_from_this) is kept alive until the task ends;
//  - the tasks of a TaskOwner are cancelled by CancelTasks and when it is destroyed.
// A cancelled task stops at the wait it is in (or, if it is running, at its next one) and its locals are destroyed.
// What it was waiting for goes on. Whoever awaits it gets TaskCancelled, which ends them quietly in turn.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/fault.h"
#include "engine/reactive/observable.h"

namespace engine {

struct TaskCancelled : std::exception {
    const char* what() const noexcept override { return "The task was cancelled."; }
};

template <class T = void>
class Task;

namespace detail {

class Promise;

// How a task ended, shared by the coroutine or completion source and all who hold the task.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Faulted, Cancelled };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    ~TaskState();

    bool IsPending() const { return status == Status::Pending; }
    void SetFault(std::exception_ptr exception);
    void Cancel();
    void Notify();
    void ThrowUnlessSucceeded();

    Status status = Status::Pending;
    Signal ended;
    // The coroutine, while it is alive.
    Promise* promise = nullptr;
    // What will complete a task that is no coroutine; it ends with the last holder of the task.
    DisposableGroup drivers;

private:
    std::exception_ptr fault;
    bool observed = false;
};

template <class T>
struct ResultState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, Unit, T>> value;
};

}  // namespace detail

// Base of an object whose member coroutines belong to one stretch of its life: a component, an open window, a visit
// of a state.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    void CancelTasks();

protected:
    ~TaskOwner() { CancelTasks(); }

private:
    friend class detail::Promise;
    mutable std::vector<std::weak_ptr<detail::TaskState>> tasks;
};

// For the end of the application.
void CancelAllTasks();

// Coroutines that have started and not ended; endurance tests watch it for leaks.
std::size_t LiveTasks();

namespace detail {

class Promise {
public:
    Promise(std::shared_ptr<TaskState> state, std::coroutine_handle<> frame);
    Promise(const Promise&) = delete;
    ~Promise();

    template <class Self>
    void TieTo(Self& self) {
        if constexpr (std::is_base_of_v<TaskOwner, Self>) Join(self);
        if constexpr (requires { self.weak_from_this(); }) keptAlive = self.weak_from_this().lock();
    }

    // Suspends until `awaited` ends, unless this coroutine has been cancelled: then it is destroyed.
    void Suspend(TaskState& awaited);
    void Cancel();
    bool IsCancelled() const { return cancelled; }

    template <class T>
    struct Awaiter {
        Promise& waiter;
        Task<T> task;

        bool await_ready() const { return task.IsDone() && !waiter.IsCancelled(); }
        void await_suspend(std::coroutine_handle<>) { waiter.Suspend(*task.state); }
        T await_resume() const { return task.Result(); }
    };

    struct Finisher {
        Promise& finished;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept { finished.Finish(); }
        void await_resume() const noexcept {}
    };

    template <class T>
    Awaiter<T> await_transform(Task<T> task) {
        return {*this, std::move(task)};
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finisher final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { fault = std::current_exception(); }

protected:
    std::shared_ptr<TaskState> state;

private:
    void Join(const TaskOwner& owner);
    void Finish();
    void Destroy();

    std::coroutine_handle<> frame;
    std::shared_ptr<const void> keptAlive;
    Subscription waiting;
    std::exception_ptr fault;
    bool suspended = false;
    bool cancelled = false;
};

template <class T>
struct Returning : Promise {
    using Promise::Promise;
    template <class Value = T>
    void return_value(Value&& value) {
        static_cast<ResultState<T>&>(*state).value.emplace(std::forward<Value>(value));
    }
};

template <>
struct Returning<void> : Promise {
    using Promise::Promise;
    void return_void() const {}
};

Subscription CancelOnDispose(std::shared_ptr<TaskState> state);

}  // namespace detail

template <class T>
class Task {
public:
    using State = detail::ResultState<T>;

    struct promise_type : detail::Returning<T> {
        promise_type()
            : detail::Returning<T>(std::make_shared<State>(),
                                   std::coroutine_handle<promise_type>::from_promise(*this)) {}

        // For a member coroutine, the first argument is the object.
        template <class Self, class... Arguments>
        explicit promise_type(Self& self, Arguments&...) : promise_type() {
            this->TieTo(self);
        }

        Task get_return_object() { return Task(std::static_pointer_cast<State>(this->state)); }
    };

    // A task that has already succeeded, with a default value.
    Task() : state(std::make_shared<State>()) {
        state->value.emplace();
        state->status = State::Status::Succeeded;
    }
    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

    bool IsDone() const { return !state->IsPending(); }
    bool IsCancelled() const { return state->status == State::Status::Cancelled; }

    // The result of a task that is done; rethrows its fault.
    T Result() const {
        state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    void Cancel() const { state->Cancel(); }

    // `group += Flow();` ties a task to a group: it is cancelled when the group is cleared.
    operator Subscription() const { return detail::CancelOnDispose(state); }

    // Calls back once the task has ended in any way; at once if it already has.
    Subscription WhenDone(std::function<void()> callback) const {
        if (!IsDone()) return state->ended.Connect([kept = state, callback](const void*) { callback(); });
        callback();
        return {};
    }

private:
    friend class detail::Promise;
    std::shared_ptr<State> state;
};

// A task that a callback completes. The first outcome wins, and waiters go on inside that call. Copies share the task;
// when the last one is dropped without an outcome, the task is cancelled.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(shared->state); }
    bool IsDone() const { return !shared->state->IsPending(); }

    void SetResult(std::conditional_t<std::is_void_v<T>, Unit, T> value = {}) const {
        if (IsDone()) return;
        shared->state->value.emplace(std::move(value));
        shared->state->status = Task<T>::State::Status::Succeeded;
        shared->state->Notify();
    }

    void SetException(std::exception_ptr fault) const {
        if (IsDone()) return;
        shared->state->SetFault(std::move(fault));
        shared->state->Notify();
    }

    void Cancel() const { shared->state->Cancel(); }

private:
    struct Shared {
        ~Shared() { state->Cancel(); }
        std::shared_ptr<detail::ResultState<T>> state = std::make_shared<detail::ResultState<T>>();
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace engine
