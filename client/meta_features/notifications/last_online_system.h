// Notices that the player has been away for long, by the device's clock.
#pragma once

#include <cstdint>
#include <utility>

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class LastOnlineSystem final : public IGameSystem {
public:
    static constexpr char LastOnlineKey[] = "lastOnline";

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    // True once for each long absence.
    bool FlushOfflineStatus() { return std::exchange(offlineLongEnough, false); }

private:
    void OnInterval();

    PersistenceSystem* persistenceSystem = nullptr;
    bool offlineLongEnough = false;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
