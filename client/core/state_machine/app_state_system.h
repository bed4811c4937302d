// Lets the client follow the application's focus, pause and quit.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

// Hears the device for the whole life of the application.
class AppStateListener {
public:
    AppStateListener();

    Subject<> ApplicationQuit;
    ObservableValue<bool> AppFocusStream{true};
    ObservableValue<bool> AppPauseStream{false};

private:
    DisposableGroup disposable;
};

class AppStateSystem final : public IGameSystem {
public:
    explicit AppStateSystem(AppStateListener& listener) : listener(listener) {}

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    ObservableValue<bool> AppFocusStream{true};
    ObservableValue<bool> AppPauseStream{false};
    const Subject<>& ApplicationQuit() const { return listener.ApplicationQuit; }

private:
    AppStateListener& listener;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
