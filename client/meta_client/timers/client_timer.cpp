/*
 * Keeps a deadline both in memory and in the device's storage, and compares it with the server
 * clock. The constructor reads the stored deadline and at once drops the record if it has elapsed.
 */
#include "client/meta_client/timers/client_timer.h"

#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/meta_client/time_system.h"

namespace Tavrin::Ostra::Client {

ClientTimer::ClientTimer(IGameSystemLocator& locator, const std::string& name)
    : timerId("clientTimer_" + name),
      persistenceSystem(locator.GetSystem<PersistenceSystem>()),
      timeSystem(locator.GetSystem<TimeSystem>()) {
    fireServerTime = persistenceSystem.GetData<std::int64_t>(timerId);
    RemainingTime();
}

std::int64_t ClientTimer::RemainingTime() {
    // At time 2000 a deadline of 5000 leaves 3000, at 6000 it leaves -1000. Removing the record
    // keeps the deadline in memory, so later calls stay negative.
    const std::int64_t remaining = fireServerTime > 0 ? fireServerTime - timeSystem.GetCurrentServerTime() : 0;
    if (remaining <= 0) RemoveRecord();
    return remaining;
}

void ClientTimer::StartAbsolute(std::int64_t absoluteFireTime) {
    persistenceSystem.SetData(timerId, absoluteFireTime);
    fireServerTime = absoluteFireTime;
}

void ClientTimer::StartInterval(std::int64_t interval) {
    // Needs a synced clock, because the deadline is built on its current reading.
    StartAbsolute(interval + timeSystem.GetCurrentServerTime());
}

void ClientTimer::RemoveRecord() {
    if (!persistenceSystem.HasValue(timerId)) return;
    LogSystem::Instance().Log("removing elapsed timer record: '" + timerId + "'");
    persistenceSystem.RemoveData(timerId);
}

}  // namespace Tavrin::Ostra::Client
