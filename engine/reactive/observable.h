// A stream of values that can be subscribed to, and the operators that derive one stream from others.
#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/signal.h"

namespace engine {

using namespace std::chrono_literals;

// A span of game time: `250ms`, `2s`, `Millis(drawTime)` and `Seconds(0.5)` all convert to it.
using Duration = std::chrono::duration<double>;
using Seconds = Duration;
using Millis = std::chrono::duration<double, std::milli>;

// What a stream without values carries.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T = Unit>
class Observable;

namespace detail {

using Test = std::function<bool(const void*)>;
using Boxer = std::shared_ptr<const void> (*)(const void*);

Source Where(Source source, Test test);
Source First(Source source);
Source Skip(Source source, int count);
Source TakeWhile(Source source, Test test);
Source Merge(std::vector<Source> sources);
Source Delay(Source source, Duration delay, Boxer box);
Source Timeout(Source source, Duration limit, std::function<void()> onTimeout);
Source SwitchLatest(Source source, std::function<Source(const void*)> select);

// Every callback may take the value or leave it out.
template <class T, class Callback>
decltype(auto) Call(Callback& callback, const void* value) {
    if constexpr (std::invocable<Callback&, const T&>) {
        return std::invoke(callback, *static_cast<const T*>(value));
    } else {
        return callback();
    }
}

template <class T, class Callback>
using CallResult = std::remove_cvref_t<decltype(Call<T>(std::declval<Callback&>(), nullptr))>;

template <class T, class Callback>
Sink ToSink(Callback callback) {
    return [callback = std::move(callback)](const void* value) mutable { Call<T>(callback, value); };
}

template <class T, class Predicate>
Test ToTest(Predicate predicate) {
    return [predicate = std::move(predicate)](const void* value) mutable {
        return static_cast<bool>(Call<T>(predicate, value));
    };
}

}  // namespace detail

// The operators of everything that has `AsSource()`.
template <class Self, class T>
class Operators {
public:
    using Value = T;

    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        return Observable<T>(detail::Where(Upstream(), detail::ToTest<T>(std::move(predicate))));
    }

    template <class Mapper>
    auto Select(Mapper mapper) const {
        using Mapped = detail::CallResult<T, Mapper>;
        return Observable<Mapped>([source = Upstream(), mapper = std::move(mapper)](Sink sink) {
            return source([mapper, sink = std::move(sink)](const void* value) mutable {
                const Mapped mapped = detail::Call<T>(mapper, value);
                sink(&mapped);
            });
        });
    }

    Observable<T> First() const { return Observable<T>(detail::First(Upstream())); }
    Observable<T> Skip(int count) const { return Observable<T>(detail::Skip(Upstream(), count)); }

    template <class Predicate>
    Observable<T> TakeWhile(Predicate predicate) const {
        return Observable<T>(detail::TakeWhile(Upstream(), detail::ToTest<T>(std::move(predicate))));
    }

    Observable<T> Delay(Duration delay) const {
        return Observable<T>(detail::Delay(Upstream(), delay, [](const void* value) -> std::shared_ptr<const void> {
            return std::make_shared<T>(*static_cast<const T*>(value));
        }));
    }

    // Ends the stream and calls `onTimeout` when no value comes for `limit`.
    Observable<T> Timeout(Duration limit, std::function<void()> onTimeout) const {
        return Observable<T>(detail::Timeout(Upstream(), limit, std::move(onTimeout)));
    }

    // Follows the `Observable` that `select` makes of the latest value.
    template <class Selector>
    auto SwitchLatest(Selector select) const {
        using Inner = detail::CallResult<T, Selector>;
        return Inner(detail::SwitchLatest(Upstream(), [select = std::move(select)](const void* value) mutable {
            return detail::Call<T>(select, value).AsSource();
        }));
    }

    Observable<T> AsObservable() const { return Observable<T>(Upstream()); }

private:
    Source Upstream() const { return static_cast<const Self&>(*this).AsSource(); }
};

// A recipe for a subscription: nothing runs until `Subscribe`. A default one is silent.
template <class T>
class Observable : public Operators<Observable<T>, T> {
public:
    Observable() : source([](const Sink&) { return Subscription(); }) {}
    explicit Observable(Source source) : source(std::move(source)) {}

    template <class Other>
    Observable(const Operators<Other, T>& other) : Observable(other.AsObservable()) {}

    template <class Callback>
    Subscription Subscribe(Callback callback) const {
        return source(detail::ToSink<T>(std::move(callback)));
    }

    const Source& AsSource() const { return source; }

private:
    Source source;
};

// The values of all the streams; if their types differ, only the fact that one came.
template <class Head, class... Tail>
auto Merge(const Head& head, const Tail&... tail) {
    constexpr bool alike = (std::same_as<typename Head::Value, typename Tail::Value> && ...);
    if constexpr (alike) {
        return Observable<typename Head::Value>(detail::Merge({head.AsSource(), tail.AsSource()...}));
    } else {
        const auto blank = [] { return Unit{}; };
        return Merge(head.Select(blank), tail.Select(blank)...);
    }
}

// `combine(a, b)` of the latest values, each time one of the two streams delivers after both have.
template <class A, class B, class Combiner>
auto CombineLatest(const A& a, const B& b, Combiner combine) {
    using Left = typename A::Value;
    using Right = typename B::Value;
    using Combined = std::invoke_result_t<Combiner, const Left&, const Right&>;
    return Observable<Combined>([a = a.AsObservable(), b = b.AsObservable(), combine](Sink sink) {
        auto latest = std::make_shared<std::pair<std::optional<Left>, std::optional<Right>>>();
        return Merge(a.Select([latest](const Left& value) { return (latest->first = value) && latest->second; }),
                     b.Select([latest](const Right& value) { return (latest->second = value) && latest->first; }))
            .Where(std::identity())
            .Select([latest, combine] { return combine(*latest->first, *latest->second); })
            .AsSource()(std::move(sink));
    });
}

}  // namespace engine
