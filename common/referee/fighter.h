// One player as a battle's referee knows it: no scene, no model and no connection, only what the rules read and write.
#pragma once

#include <chrono>
#include <optional>

#include "common/battle_wire/battle_rules.h"
#include "engine/data/ordered_map.h"

namespace Tavrin::Ostra::Client {

// A moment on the clock of whoever keeps the battle.
using BattleTime = std::chrono::milliseconds;

struct Fighter {
    // What one attacker has dealt since its first blow that is still remembered.
    struct Wound {
        int Damage = 0;
        BattleTime Time{};
    };

    int Id = 0;
    int Team = TeamNumber(TeamType::None);
    int MaxHealth = 0;
    // Counts toward the whole of which an assist takes its share, and is worn after a respawn if the player has armour.
    int MaxArmor = 0;
    bool HasArmor = true;
    BattleRules::Vitals Vitals;

    OrderedMap<int, Wound> Wounds;  // By attacker, in the order of their first blows.
    int LifeStreak = 0;             // Kills since the last death.
    int QuickStreak = 0;            // Kills in the current quick series.
    std::optional<BattleTime> LastKill;

    bool IsAlive() const { return Vitals.Health > 0; }
};

}  // namespace Tavrin::Ostra::Client
