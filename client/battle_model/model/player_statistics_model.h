// What one player has achieved in a battle.
#pragma once

#include <vector>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class PlayerStatisticsModel {
public:
    PlayerStatisticsModel();

    ObservableValue<int> Damage;
    ObservableValue<int> Kills;
    ObservableValue<int> Deaths;
    ObservableValue<int> Points;
    int KillStreakWithoutDead = 0;
    // Kills in quick succession. It falls back to 0 five seconds after its last rise, and at once when it reaches 5.
    ObservableValue<int> KillStreakPerTime;
    std::vector<PlayerBattleEvent> Events;  // In the order in which they were first earned.

    void AddEvent(BattleEvent eventType, int points);

private:
    void RestartDecay(int streak);

    Subscription streakWatch;
    Subscription decay;
};

}  // namespace Tavrin::Ostra::Client
