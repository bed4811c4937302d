// Checks that the analytics service can run. It gathers what it needs by itself, purchases included.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class FirebaseSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& /*locator*/) override { CheckDependencies(); }

    void SendPurchaseEvent(const std::string& /*bankItemContentId*/) {}

private:
    static Task<> CheckDependencies();
};

}  // namespace Tavrin::Ostra::Client
