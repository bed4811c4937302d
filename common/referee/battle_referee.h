// The one referee of a running battle, on the device against bots and in a room alike: who may hurt whom, what a
// bullet, a blow and a grenade do to health and armour, when a player falls, who earns the kill and the assists, what a
// medkit heals, and who may take up a weapon. The players are the caller's, in a plain list that the referee reaches
// through `find`; it hands every outcome back for the caller to announce in its own way and keeps only the battle's
// first blood.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/referee/fighter.h"

namespace Tavrin::Ostra::Client {

struct GameGrenadeData;
struct WeaponContentDataDocument;

// What struck a player, before the referee takes it.
struct Blow {
    int Damage = 0;
    WeaponType Weapon{};
    HitZoneType Zone{};

    // Of a bullet, a pellet or a blade at that distance and zone. Throws for a grade or a zone the weapon does not
    // know.
    static Blow Bullet(const WeaponContentDataDocument& weapon, int grade, float distance, HitZoneType zone);
    // Of a grenade that went off at that distance, always to the body.
    static Blow Grenade(const GameGrenadeData& grenade, float distance);
};

// What one player earned at once.
struct Award {
    int PlayerId = 0;
    std::vector<BattleEvent> Events;
};

struct StrikeOutcome {
    int Damage = 0;
    BattleRules::Vitals Left;  // The target's, after the blow.
    bool IsKill = false;
    // Of a kill: what the killer earns, in the order in which it is announced, and each helper's assist.
    std::vector<BattleEvent> KillerEvents;
    std::vector<Award> Assists;
};

class BattleReferee {
public:
    // How long a wound counts toward an assist and a cross-fire kill, and a kill toward a quick series.
    static constexpr BattleTime Memory{5000};
    static constexpr int LongestQuickStreak = 5;

    // `find` gives the player of an id, or null for one who is not in the battle (any more).
    BattleReferee(std::function<Fighter*(int)> find, std::function<BattleTime()> clock)
        : find(std::move(find)), clock(std::move(clock)) {}

    // Only the living hurt, and only their living enemies: never themselves or a team-mate, unless they are of no team.
    static bool MayStrike(const Fighter& attacker, const Fighter& target);
    // Armour takes what it can and health the rest; a blow that takes the last of it kills. Empty for a blow that is
    // not taken: from or on a player who is not in the battle, or one that `MayStrike` refuses.
    std::optional<StrikeOutcome> Strike(int attackerId, int targetId, const Blow& blow);

    // Full health, and armour for one who wears it.
    static void Revive(Fighter& fighter);
    // A medkit heals only the living who are not at full health.
    static bool MayHeal(const Fighter& fighter);
    // One step of a medkit's heal, never above full health; returns the new health.
    static int HealStep(Fighter& fighter, const BattleRules::HealPlan& plan);
    // Only the living take up a dropped weapon.
    static bool MayTakeUp(const Fighter& fighter) { return fighter.IsAlive(); }
    // A player carries one weapon of each type: the one taken up takes the place of the one of its type.
    static void TakeUp(std::vector<PlayerWeapon>& carried, PlayerWeapon taken,
                       const std::function<WeaponType(const PlayerWeapon&)>& typeOf);

private:
    bool IsRecent(const std::optional<BattleTime>& time) const;
    void Wound(Fighter& target, int attackerId, int damage);
    std::vector<Award> Assists(const Fighter& victim, const Fighter& killer, const Blow& blow) const;
    std::vector<BattleEvent> CreditKill(Fighter& killer, const Fighter& victim, const Blow& blow);

    std::function<Fighter*(int)> find;
    std::function<BattleTime()> clock;
    bool firstBlood = false;
};

}  // namespace Tavrin::Ostra::Client
