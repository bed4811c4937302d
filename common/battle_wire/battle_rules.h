// How damage, healing, kills and victory are reckoned. Every referee shares these, on the device and in a room, so they
// depend on nothing but records and content documents.
#pragma once

#include <vector>

#include "common/battle_wire/battle_records.h"

namespace Tavrin::Ostra::Client {

struct GameGrenadeData;
struct GamePlayerData;
struct WeaponContentDataDocument;

namespace BattleRules {

inline constexpr int MaxConsumablesInHand = 5;
inline constexpr int WeaponDropLifetimeMillis = 7000;

// Of one bullet, pellet or blow. Throws for a grade or a zone that the weapon does not know.
int BulletDamage(const WeaponContentDataDocument& weapon, int grade, float distance, HitZoneType zone);
int GrenadeDamage(const GameGrenadeData& grenade, float distance);
// Every step of a damage calculation is made in single precision and cut to a whole number.
int Scale(int damage, float factor);

struct Vitals {
    int Health = 0;
    int Armor = 0;

    bool operator==(const Vitals&) const = default;
};

// Armour takes what it can, and health the rest.
Vitals AfterDamage(Vitals before, int damage);

// A medkit heals once at once, and spreads its other steps over its period.
struct HealPlan {
    int Steps = 0;
    int HealthPerStep = 0;
    float MillisBetweenSteps = 0;
};

HealPlan PlanHeal(const GamePlayerData& playerData);

// What is known of a kill; both streaks include it.
struct KillFacts {
    HitZoneType Zone{};
    WeaponType Weapon{};
    int QuickStreak = 1;
    int LifeStreak = 1;
    bool VictimHadHitKiller = false;
    bool IsFirstOfBattle = false;
};

// What the killer earns, in the order in which it is announced.
std::vector<BattleEvent> KillEvents(const KillFacts& kill);
// For a share of the victim's full health and armour.
BattleEvent GetAssistType(float damageShare);

// None for a draw.
TeamType VictoryTeam(int pointsOfTeamA, int pointsOfTeamB);
// The three with the most kills, with their places filled in. Of equals, the lower id is ahead.
std::vector<EndBattleStats> Podium(std::vector<EndBattleStats> players);

}  // namespace BattleRules

}  // namespace Tavrin::Ostra::Client
