// The meta server's clock as the client knows it, in Unix milliseconds. It reads 0 until the lobby has set it, and
// never looks at the device's calendar.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

inline constexpr std::int64_t DayMilliseconds = 86'400'000;

// Whole days, truncated toward zero.
int WholeDaysBetween(std::int64_t from, std::int64_t to);

class TimeSystem final : public IGameSystem {
public:
    // The server time, once for each whole second.
    Subject<std::int64_t> TimeChanged;

    void Init(IGameSystemLocator& locator) override;
    // The clock then stands still until the next SyncTime.
    void Deinit() override;

    // A negative time stands for a failed request: the clock goes on from the last good one.
    void SyncTime(std::int64_t serverTime);
    std::int64_t GetCurrentServerTime() const;

private:
    void InternalUpdate();

    std::int64_t currentServerTime = 0;
    std::optional<std::chrono::nanoseconds> syncedAt;
    std::optional<std::chrono::nanoseconds> stoppedAt;
    std::int64_t previousSecond = 0;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
