// A named cool-down with a daily limit of uses, kept on the device. Days change at 00:00 UTC of server time.
#pragma once

#include <cstdint>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/data/record.h"

namespace Tavrin::Ostra::Client {

class LocalTimer {
public:
    struct TimerInfo {
        int dailyUsedCount = 0;
        std::int64_t lastUsedTime = 0;
        RECORD_FIELDS(dailyUsedCount, lastUsedTime)
    };

    // Tells the other timers of the same id to read the store again.
    struct TimerChangedEvent {
        std::string TimerId;
    };

    LocalTimer(IGameSystemLocator& locator, std::string timerId, std::int64_t dailyInterval, int dailyLimit);
    LocalTimer(const LocalTimer&) = delete;

    int DailyLimit() const { return dailyLimit; }
    int DailyUsed() const { return timerInfo.dailyUsedCount; }

    bool CanBeUsed();
    void MarkAsUsed();
    std::string GetWaitTime();
    std::int64_t GetDayTimeLeft() const;
    std::int64_t GetPerionTimeLeft() const;

private:
    void Load();
    void ResetOnNewDay();

    std::string timerId;
    std::int64_t dailyInterval;
    int dailyLimit;
    TimerInfo timerInfo;
    TimeSystem& timeSystem;
    PersistenceSystem& persistenceSystem;
    Subscription following;
};

}  // namespace Tavrin::Ostra::Client
