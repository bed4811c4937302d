/*
 * Derives server time from the last synced value plus the monotonic time elapsed since, and
 * announces it from a per-frame check.
 */
#include "client/meta_client/time_system.h"

#include <algorithm>
#include <limits>

#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(TimeSystem);

int WholeDaysBetween(std::int64_t from, std::int64_t to) {
    constexpr double Limit = std::numeric_limits<int>::max();
    // Doubles keep the subtraction from overflowing, and clamping comes before the cast because an
    // out-of-range cast is undefined. 36 hours give 1, minus 36 hours give -1.
    return static_cast<int>(
        std::clamp((static_cast<double>(to) - static_cast<double>(from)) / DayMilliseconds, -Limit, Limit));
}

void TimeSystem::Init(IGameSystemLocator& /*locator*/) {
    disposable += EveryFrame().Subscribe([this] { InternalUpdate(); });
}

void TimeSystem::Deinit() {
    if (!stoppedAt) stoppedAt = Time::Elapsed();
    disposable.Clear();
}

void TimeSystem::SyncTime(std::int64_t serverTime) {
    // Comes before the check so that even a failed request restarts a stopped clock.
    stoppedAt.reset();
    if (serverTime < 0) return;
    currentServerTime = serverTime;
    syncedAt = Time::Elapsed();
}

std::int64_t TimeSystem::GetCurrentServerTime() const {
    if (!syncedAt) return 0;
    return currentServerTime + (stoppedAt.value_or(Time::Elapsed()) - *syncedAt) / 1ms;
}

void TimeSystem::InternalUpdate() {
    const std::int64_t now = GetCurrentServerTime();
    // An unsynced clock reads 0, which equals the initial second, so nothing is announced.
    if (now / 1000 == previousSecond) return;
    previousSecond = now / 1000;
    TimeChanged.Emit(now);
}

}  // namespace Tavrin::Ostra::Client
