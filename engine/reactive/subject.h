// An event or a command: hands each value to its current subscribers, in subscription order, and keeps nothing.
#pragma once

#include "engine/reactive/observable.h"

namespace engine {

template <class T = Unit>
class Subject : public Operators<Subject<T>, T> {
public:
    template <class Callback>
    Subscription Subscribe(Callback callback) const {
        return signal.Connect(detail::ToSink<T>(std::move(callback)));
    }

    // By value, so that every subscriber sees it even if an earlier one destroys the original.
    void Emit(T value) const { signal.Emit(&value); }
    void Emit() const
        requires std::same_as<T, Unit>
    {
        Emit(Unit{});
    }

    bool HasSubscribers() const { return signal.HasSubscribers(); }
    Source AsSource() const { return signal.AsSource(); }

private:
    Signal signal;
};

}  // namespace engine
