// Ownership of running things: a subscription ends when it is dropped, and a group ends many at once.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Disposable {
public:
    virtual ~Disposable() = default;
    // Safe to call again, and from the callback that is being ended.
    virtual void Dispose() = 0;
    // True once it has ended, also by itself, like a timer that has fired.
    virtual bool IsDisposed() const = 0;
};

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Disposable> target) : target(std::move(target)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    void Dispose();
    bool IsActive() const { return target && !target->IsDisposed(); }

private:
    std::shared_ptr<Disposable> target;
};

// A subscription that runs the action when it ends.
Subscription OnDispose(std::function<void()> action);

// May be cleared from one of its own callbacks, and used again. What has ended by itself does not pile up in it.
class DisposableGroup {
public:
    DisposableGroup() = default;
    DisposableGroup(DisposableGroup&&) noexcept = default;
    DisposableGroup& operator=(DisposableGroup&&) noexcept = default;
    ~DisposableGroup() { Clear(); }

    void operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> subscriptions;
};

}  // namespace engine
