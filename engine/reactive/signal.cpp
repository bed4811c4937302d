#include "engine/reactive/signal.h"

#include <atomic>
#include <vector>

#include "engine/base/fault.h"

namespace engine {
namespace {
std::atomic<std::size_t> liveSubscriptions = 0;
}

struct Signal::Slots {
    ~Slots();
    void DropEnded();

    std::vector<std::shared_ptr<Slot>> list;
    std::size_t ended = 0;
    int emitting = 0;
};

struct Signal::Slot final : Disposable {
    Slot(Sink sink, Slots& owner) : sink(std::move(sink)), owner(&owner) { ++liveSubscriptions; }

    void Call(const void* value) {
        ++running;
        Guarded([&] { sink(value); });
        if (--running == 0 && !owner) ReleaseSink();
    }

    void Dispose() override {
        Slots* const from = std::exchange(owner, nullptr);
        if (!from) return;
        --liveSubscriptions;
        ++from->ended;
        from->DropEnded();
        if (running == 0) ReleaseSink();
    }

    bool IsDisposed() const override { return !owner; }
    void ReleaseSink() { const Sink dropped = std::exchange(sink, nullptr); }

    Sink sink;
    Slots* owner;
    int running = 0;
};

Signal::Slots::~Slots() {
    ++emitting;  // Releasing one closure may end other slots of this list.
    for (const auto& slot : list) slot->Dispose();
}

void Signal::Slots::DropEnded() {
    if (emitting > 0 || ended * 2 <= list.size()) return;
    std::erase_if(list, [](const auto& slot) { return slot->IsDisposed(); });
    ended = 0;
}

const std::shared_ptr<Signal::Slots>& Signal::Created() const {
    if (!slots) slots = std::make_shared<Slots>();
    return slots;
}

std::shared_ptr<Signal::Slot> Signal::Add(Sink sink) const {
    Slots& all = *Created();
    return all.list.emplace_back(std::make_shared<Slot>(std::move(sink), all));
}

Subscription Signal::Connect(Sink sink) const {
    return Subscription(Add(std::move(sink)));
}

Subscription Signal::Connect(Sink sink, const void* first) const {
    auto slot = Add(std::move(sink));
    slot->Call(first);
    return Subscription(std::move(slot));
}

void Signal::Emit(const void* value) const {
    if (!HasSubscribers()) return;
    const std::shared_ptr<Slots> kept = slots;
    ++kept->emitting;
    for (std::size_t i = 0, count = kept->list.size(); i < count; ++i) {
        Slot& slot = *kept->list[i];
        if (!slot.IsDisposed()) slot.Call(value);
    }
    --kept->emitting;
    kept->DropEnded();
}

bool Signal::HasSubscribers() const {
    return slots && slots->list.size() > slots->ended;
}

Source Signal::AsSource() const {
    return [weak = std::weak_ptr(Created())](Sink sink) {
        Signal signal;
        signal.slots = weak.lock();
        return signal.Connect(std::move(sink));
    };
}

Signal Signal::Share() const {
    Signal alias;
    alias.slots = slots;
    return alias;
}

std::size_t Signal::LiveSubscriptions() {
    return liveSubscriptions;
}

}  // namespace engine
