// A bus of typed events between parts of the client that hold no reference to each other.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

// The stream of one event class. An observer may publish, subscribe or end the bus from inside its callback.
template <class T>
using EventBase = Subject<T>;

class EventsSystem final : public IGameSystem, public ActiveInstance<EventsSystem> {
public:
    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }

    // Forgets every observer.
    void Deinit() override {
        ClearInstance();
        std::exchange(events, {}).clear();
    }

    template <class T>
    Observable<T> GetEvent() {
        return StreamOf<T>().AsObservable();
    }

    // Observers of exactly the class T hear of it, in subscription order, before this returns.
    template <class T>
    void Publish(T args) {
        StreamOf<T>().Emit(std::move(args));
    }

private:
    template <class T>
    EventBase<T>& StreamOf() {
        std::shared_ptr<void>& stream = events[typeid(T)];
        if (!stream) stream = std::make_shared<EventBase<T>>();
        return *static_cast<EventBase<T>*>(stream.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> events;
};

}  // namespace Tavrin::Ostra::Client
