// The client's view of a cool-down that the meta server keeps.
#pragma once

#include <cstdint>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class ServerTimer {
public:
    ServerTimer(std::string timerId, IGameSystemLocator& locator) : timerId(std::move(timerId)), locator(locator) {}

    void Init();
    void Deinit() { ticking.Dispose(); }

    // Milliseconds, negative once passed; -1 when the user has no such timer.
    std::int64_t TimeLeft() const;
    int TryLeft() const;
    // Asks the server to start the cool-down.
    Task<bool> SetTimer() const;

    // Once a second, between Init and Deinit.
    Subject<std::int64_t> TimeLeftChanged;

private:
    std::string timerId;
    IGameSystemLocator& locator;
    Subscription ticking;
};

}  // namespace Tavrin::Ostra::Client
