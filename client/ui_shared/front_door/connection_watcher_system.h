// Keeps the connection-failed window open for as long as the pings go unanswered.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class ConnectionWatcherSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    void ResetState(bool forceTutorial);

private:
    RecoverySystem* recoverySystem = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
