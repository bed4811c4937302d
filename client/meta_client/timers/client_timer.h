// A named deadline in server time, kept on the device.
#pragma once

#include <cstdint>
#include <string>

#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

class ClientTimer {
public:
    ClientTimer(IGameSystemLocator& locator, const std::string& name);

    // Milliseconds, negative once the deadline has passed. Asking an elapsed timer removes its record.
    std::int64_t RemainingTime();
    bool IsRunning() { return RemainingTime() > 0; }

    void StartAbsolute(std::int64_t absoluteFireTime);
    void StartInterval(std::int64_t interval);
    void RemoveRecord();

    // 0 when unset.
    std::int64_t fireServerTime = 0;

private:
    std::string timerId;
    PersistenceSystem& persistenceSystem;
    TimeSystem& timeSystem;
};

}  // namespace Tavrin::Ostra::Client
