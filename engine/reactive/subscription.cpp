#include "engine/reactive/subscription.h"

#include <algorithm>

#include "engine/base/fault.h"

namespace engine {
namespace {

class ActionDisposable final : public Disposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action(std::move(action)) {}

    void Dispose() override {
        if (action) Guarded(std::exchange(action, nullptr));
    }
    bool IsDisposed() const override { return !action; }

private:
    std::function<void()> action;
};

}  // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        if (const auto previous = std::exchange(target, std::move(other.target))) previous->Dispose();
    }
    return *this;
}

void Subscription::Dispose() {
    if (const auto ending = std::exchange(target, nullptr)) ending->Dispose();
}

Subscription OnDispose(std::function<void()> action) {
    return Subscription(std::make_shared<ActionDisposable>(std::move(action)));
}

void DisposableGroup::operator+=(Subscription subscription) {
    if (subscriptions.size() == subscriptions.capacity()) {
        std::erase_if(subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    }
    subscriptions.push_back(std::move(subscription));
}

void DisposableGroup::Clear() {
    // Ending one may add to this group or destroy it, so the list is taken out first.
    auto ending = std::exchange(subscriptions, {});
    for (Subscription& subscription : ending) subscription.Dispose();
}

}  // namespace engine
