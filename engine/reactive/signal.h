// The untyped list of subscribers under every subject, observable value and collection.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/reactive/subscription.h"

namespace engine {

// Receives the address of each value.
using Sink = std::function<void(const void*)>;
// Starts delivering to a sink.
using Source = std::function<Subscription(Sink)>;

// Calls its subscribers in subscription order. While it emits, subscribers may come (they get the next value) and go
// (they get nothing more), it may emit again and it may be destroyed. What a subscriber throws is logged.
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Subscription Connect(Sink sink) const;
    // Calls the new subscriber with `first` before it returns.
    Subscription Connect(Sink sink, const void* first) const;
    void Emit(const void* value) const;
    bool HasSubscribers() const;

    // A source that may outlive this signal, and is silent from then on.
    Source AsSource() const;

    // Another name for the same subscribers, to emit through when a subscriber may destroy the owner.
    Signal Share() const;

    // Of all signals together; endurance tests watch it for leaks.
    static std::size_t LiveSubscriptions();

private:
    struct Slot;
    struct Slots;

    std::shared_ptr<Slot> Add(Sink sink) const;
    const std::shared_ptr<Slots>& Created() const;

    mutable std::shared_ptr<Slots> slots;
};

}  // namespace engine
