/*
 * Limits an action to a number of uses per UTC day with a pause between them. State is loaded from
 * storage, reset in memory when the day number changes, and saved by MarkAsUsed, which also
 * publishes an event. Timers with the same id reload on that event and so stay in step.
 */
#include "client/meta_client/timers/local_timer.h"

#include "client/core/events/events_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/time_system.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

namespace {

// 2019-01-01 00:00 UTC, where day numbers start.
constexpr std::int64_t StartTime = 1'546'300'800'000;
// Later than any real use, and far from overflowing.
constexpr std::int64_t LatestTime = 100 * StartTime;

}  // namespace

LocalTimer::LocalTimer(IGameSystemLocator& locator, std::string timerId, std::int64_t dailyInterval, int dailyLimit)
    : timerId(std::move(timerId)),
      dailyInterval(dailyInterval),
      dailyLimit(dailyLimit),
      timeSystem(locator.GetSystem<TimeSystem>()),
      persistenceSystem(locator.GetSystem<PersistenceSystem>()) {
    Load();
    following =
        EventsSystem::Instance().GetEvent<TimerChangedEvent>().Subscribe([this](const TimerChangedEvent& event) {
            // The qualifier picks the member; the constructor parameter of the same name has been
            // moved from.
            if (event.TimerId == this->timerId) Load();
        });
}

void LocalTimer::Load() {
    // Fresh state, kept when nothing is stored. Since the stored value is assigned only after
    // parsing and the range check, a throw leaves this in place too.
    timerInfo = {.lastUsedTime = timeSystem.GetCurrentServerTime()};
    if (!persistenceSystem.HasValue(timerId)) return;
    SimpleUIUtils::SafeExecute([this] {
        const auto stored = FromJson<TimerInfo>(persistenceSystem.GetData<std::string>(timerId));
        Expect(stored.lastUsedTime >= 0 && stored.lastUsedTime < LatestTime, "LocalTimer: impossible stored time.");
        timerInfo = stored;
    });
}

void LocalTimer::ResetOnNewDay() {
    const std::int64_t now = timeSystem.GetCurrentServerTime();
    // Any difference in day number resets, including a clock set back. Uses 1 and 23 hours after
    // StartTime share day 0, while 25 hours is day 1.
    if (WholeDaysBetween(StartTime, now) != WholeDaysBetween(StartTime, timerInfo.lastUsedTime)) timerInfo = {0, now};
}

bool LocalTimer::CanBeUsed() {
    ResetOnNewDay();
    if (timerInfo.dailyUsedCount >= dailyLimit) return false;
    // The day's first use needs no pause. With an interval of 600,000, a use 240,000 ago leaves
    // 360,000 and the answer is no.
    return timerInfo.dailyUsedCount <= 0 || GetPerionTimeLeft() <= 0;
}

void LocalTimer::MarkAsUsed() {
    ResetOnNewDay();
    timerInfo = {timerInfo.dailyUsedCount + 1, timeSystem.GetCurrentServerTime()};
    // Saving must precede the event, because its handlers read the state back from storage.
    persistenceSystem.SetData(timerId, ToJson(timerInfo));
    EventsSystem::Instance().Publish(TimerChangedEvent{timerId});
}

std::string LocalTimer::GetWaitTime() {
    ResetOnNewDay();
    const std::int64_t left = timerInfo.dailyUsedCount < dailyLimit ? GetPerionTimeLeft() : GetDayTimeLeft();
    // Adding one second avoids showing zero: 400 ms left become 1 second.
    return SimpleUIUtils::FormatTimeReduced(left / 1000 + 1);
}

std::int64_t LocalTimer::GetDayTimeLeft() const {
    // Plain modulo fits the day numbers because StartTime is itself a UTC midnight. At 18:00 this
    // gives 21,600,000.
    return DayMilliseconds - timeSystem.GetCurrentServerTime() % DayMilliseconds;
}

std::int64_t LocalTimer::GetPerionTimeLeft() const {
    return timerInfo.lastUsedTime + dailyInterval - timeSystem.GetCurrentServerTime();
}

}  // namespace Tavrin::Ostra::Client
