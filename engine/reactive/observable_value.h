// A value that tells its subscribers what it is now and whenever it changes.
#pragma once

#include "engine/base/handle.h"
#include "engine/reactive/observable.h"

namespace engine {

template <class T>
class ObservableValue : public Operators<ObservableValue<T>, T>, public Tracked {
public:
    ObservableValue() = default;
    ObservableValue(T initial) : value(std::move(initial)) {}

    const T& Get() const { return value; }

    // A type without == counts as changed by every assignment.
    void Set(T next) {
        bool differs = true;
        if constexpr (std::equality_comparable<T>) differs = !(value == next);
        const Signal assignments = assigned.Share();
        if (differs) {
            // The old value goes last: its destructor may reach back into this object.
            [[maybe_unused]] const T previous = std::exchange(value, next);
            changed.Emit(&next);
        }
        assignments.Emit(&next);
    }

    // Calls back with the current value before it returns, then with each different one.
    template <class Callback>
    Subscription Subscribe(Callback callback) const {
        return Connect(detail::ToSink<T>(std::move(callback)));
    }

    // Every later assignment, also one that repeats the value.
    Observable<T> Stream() const { return Observable<T>(assigned.AsSource()); }

    Source AsSource() const {
        return [self = Handle<const ObservableValue>(this)](Sink sink) {
            return self ? self->Connect(std::move(sink)) : Subscription();
        };
    }

private:
    Subscription Connect(Sink sink) const {
        const T current = value;
        return changed.Connect(std::move(sink), &current);
    }

    T value{};
    Signal changed;
    Signal assigned;
};

}  // namespace engine
