// Two reminders to come back, pushed ever further into the future for as long as the game runs.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class InfiniteNotificationSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

private:
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
