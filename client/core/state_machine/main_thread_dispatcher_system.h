// Runs the actions handed to it, from any thread, in the next frame in which it is active.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

class MainThreadDispatcherSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    void Dispatch(std::function<void()> action);

private:
    void RunQueue();

    std::mutex mutex;
    std::vector<std::function<void()>> bufferList;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
