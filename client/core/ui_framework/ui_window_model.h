// A window's state and requests, without its widgets. Whoever opens the window makes the model, with make_shared.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/async/task.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

// Its member coroutines keep it alive and run on after the window has closed, so a paid reply is never lost.
class UIWindowModelBase : public std::enable_shared_from_this<UIWindowModelBase> {
public:
    virtual ~UIWindowModelBase() = default;

    // Called at each opening and closing. A closed window may be closed again, so Deinit must be safe twice.
    virtual void Init() {}
    virtual void Deinit() { Closed.Emit(); }

    Subject<> Closed;
};

// The model of a window that waits for the server.
class UIWindowModelAsync : public UIWindowModelBase {
public:
    void Init() override { AsyncState.Set(false); }

    void Deinit() override {
        UIWindowModelBase::Deinit();
        AsyncState.Set(false);
    }

    // Raises AsyncState until the result is dropped, however the scope ends: `const auto busy = Busy();`
    // Of requests that overlap, the last to end lowers it.
    Subscription Busy() {
        ++runningRequests;
        AsyncState.Set(true);
        return OnDispose([this, state = Handle(AsyncState)] {
            if (state && --runningRequests == 0) state->Set(false);
        });
    }

    // While true, the window blocks input and shows a spinner.
    ObservableValue<bool> AsyncState;

private:
    int runningRequests = 0;
};

}  // namespace Tavrin::Ostra::Client
