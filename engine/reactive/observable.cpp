#include "engine/reactive/observable.h"

#include "engine/reactive/timers.h"

namespace engine::detail {
namespace {

// One subscription to a derived stream. It owns the subscriptions upstream, whose closures own it in turn, until it
// is disposed; so it survives being disposed from inside its own sink.
class Relay final : public Disposable {
public:
    void Hold(Subscription subscription) {
        if (!ended) upstream += std::move(subscription);
    }

    void Dispose() override {
        ended = true;
        upstream.Clear();
        Current.Dispose();
    }
    bool IsDisposed() const override { return ended; }

    // What an operator replaces as values come: an inner stream, a time limit.
    Subscription Current;

private:
    DisposableGroup upstream;
    bool ended = false;
};

using RelayPtr = std::shared_ptr<Relay>;

// `makeStep(relay, sink)` gives the sink that takes the upstream values.
template <class MakeStep>
Source Derive(Source source, MakeStep makeStep) {
    return [source = std::move(source), makeStep = std::move(makeStep)](Sink sink) {
        auto relay = std::make_shared<Relay>();
        relay->Hold(source([relay, step = makeStep(relay, std::move(sink))](const void* value) mutable {
            if (!relay->IsDisposed()) step(value);
        }));
        return Subscription(relay);
    };
}

}  // namespace

Source Where(Source source, Test test) {
    return [source = std::move(source), test = std::move(test)](Sink sink) {
        return source([test, sink = std::move(sink)](const void* value) {
            if (test(value)) sink(value);
        });
    };
}

Source First(Source source) {
    return Derive(std::move(source), [](const RelayPtr& relay, Sink sink) {
        return [relay, sink = std::move(sink)](const void* value) {
            relay->Dispose();
            sink(value);
        };
    });
}

Source Skip(Source source, int count) {
    return Where(std::move(source), [count](const void*) mutable { return count == 0 || count-- < 0; });
}

Source TakeWhile(Source source, Test test) {
    return Derive(std::move(source), [test = std::move(test)](const RelayPtr& relay, Sink sink) {
        return [relay, test, sink = std::move(sink)](const void* value) {
            if (test(value)) {
                sink(value);
            } else {
                relay->Dispose();
            }
        };
    });
}

Source Merge(std::vector<Source> sources) {
    return [sources = std::move(sources)](Sink sink) {
        auto relay = std::make_shared<Relay>();
        const auto shared = std::make_shared<Sink>(std::move(sink));
        for (const Source& source : sources) relay->Hold(source([shared](const void* value) { (*shared)(value); }));
        return Subscription(relay);
    };
}

Source Delay(Source source, Duration delay, Boxer box) {
    return Derive(std::move(source), [delay, box](const RelayPtr& relay, Sink sink) {
        return [relay, delay, box, shared = std::make_shared<Sink>(std::move(sink))](const void* value) {
            relay->Hold(Timer(delay).Subscribe([shared, kept = box(value)] { (*shared)(kept.get()); }));
        };
    });
}

Source Timeout(Source source, Duration limit, std::function<void()> onTimeout) {
    return Derive(std::move(source), [limit, onTimeout = std::move(onTimeout)](const RelayPtr& relay, Sink sink) {
        const auto restart = [relay, limit, onTimeout] {
            relay->Current = Timer(limit).Subscribe([relay, onTimeout] {
                relay->Dispose();
                onTimeout();
            });
        };
        restart();
        return [restart, sink = std::move(sink)](const void* value) {
            restart();
            sink(value);
        };
    });
}

Source SwitchLatest(Source source, std::function<Source(const void*)> select) {
    return Derive(std::move(source), [select = std::move(select)](const RelayPtr& relay, Sink sink) {
        return [relay, select, shared = std::make_shared<Sink>(std::move(sink)), turn = 0](const void* value) mutable {
            relay->Current.Dispose();
            const int mine = ++turn;
            Subscription inner = select(value)([shared](const void* item) { (*shared)(item); });
            // The inner stream's first value may already have ended or switched this one.
            if (mine == turn && !relay->IsDisposed()) relay->Current = std::move(inner);
        };
    });
}

}  // namespace engine::detail
