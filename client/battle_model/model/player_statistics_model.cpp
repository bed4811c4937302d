/*
 * Keeps one player's score. AddEvent counts battle events by type and adds their points, while a
 * change of KillStreakPerTime comes back through the constructor's subscription to RestartDecay,
 * which decides when the streak returns to 0.
 */
#include "client/battle_model/model/player_statistics_model.h"

#include <algorithm>

#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {
constexpr int LongestSeries = 5;
constexpr Duration SeriesPause = 5s;
}  // namespace

PlayerStatisticsModel::PlayerStatisticsModel() {
    streakWatch = KillStreakPerTime.Subscribe([this](int streak) { RestartDecay(streak); });
}

void PlayerStatisticsModel::AddEvent(BattleEvent eventType, int points) {
    const auto tally = std::ranges::find(Events, eventType, &PlayerBattleEvent::Event);
    if (tally == Events.end()) {
        Events.push_back({eventType, 1});
    } else {
        ++tally->Count;
    }
    Points.Set(Points.Get() + points);
}

void PlayerStatisticsModel::RestartDecay(int streak) {
    // The old timer goes first, so a rise from 2 to 3 gets a fresh five seconds, and a streak of 0
    // leaves no timer running.
    decay.Dispose();
    if (streak >= LongestSeries) {
        KillStreakPerTime.Set(0);
    } else if (streak != 0) {
        decay = Timer(SeriesPause).Subscribe([this] { KillStreakPerTime.Set(0); });
    }
}

}  // namespace Tavrin::Ostra::Client
