/*
 * Stateless functions that turn content values and the facts of a hit or a kill into damage,
 * remaining vitals, healing steps, events and standings. A hit runs through a distance factor and
 * Scale to a whole number, which AfterDamage can then split between armour and health. Kill facts
 * go through the constant tables below to become events. Nothing is kept between calls, so
 * streaks, scores and earlier damage have to be counted by the caller.
 */
#include "common/battle_wire/battle_rules.h"

#include <algorithm>

#include "common/content/battle_content.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client::BattleRules {

namespace {

using enum BattleEvent;

constexpr float MinorAssistDamagePercent = 0.33F;
constexpr float NormalAssistDamagePercent = 0.66F;
constexpr std::size_t PodiumSize = 3;

// Bands are tried from Range_0 up with a strict comparison, so the ranges must ascend, and a
// distance equal to Range_0 already falls in the next band. At Range_2 or beyond the factor is 0.
// A missing parameter throws only if the search reaches it.
float RangeFactor(const WeaponParameters& parameters, float distance) {
    using enum ParameterType;
    constexpr std::pair<ParameterType, ParameterType> Bands[] = {
        {Range_0, CoeffxRange_0}, {Range_1, CoeffxRange_1}, {Range_2, CoeffxRange_2}};

    for (const auto& [range, factor] : Bands) {
        if (distance < RequireParameter(parameters, range)) return RequireParameter(parameters, factor);
    }
    return 0;
}

// Streaks match exactly: a sixth quick kill finds no entry and earns no streak event. The same
// holds for a life streak of 4 or 11 below.
const OrderedMap<int, BattleEvent> QuickStreakEvents = {
    {2, BattleEvent_DoubleKill}, {3, BattleEvent_TripleKill}, {4, BattleEvent_Quadrakill}, {5, BattleEvent_Pentakill}};

const OrderedMap<int, BattleEvent> LifeStreakEvents = {{3, BattleEvent_KillingSpree},
                                                       {5, BattleEvent_Unstoppable},
                                                       {7, BattleEvent_Massacre},
                                                       {10, BattleEvent_Legendary}};

const OrderedMap<WeaponType, BattleEvent> WeaponEvents = {{WeaponType::LightMelee, BattleEvent_KnifeKill},
                                                          {WeaponType::HardMelee, BattleEvent_KnifeKill},
                                                          {WeaponType::Pistol, BattleEvent_PistolKill},
                                                          {WeaponType::ShGun, BattleEvent_ShGunKill},
                                                          {WeaponType::SMG, BattleEvent_SMGKill},
                                                          {WeaponType::Rifle, BattleEvent_RifleKill},
                                                          {WeaponType::AR, BattleEvent_ARKill},
                                                          {WeaponType::Grenade, BattleEvent_GrenadeKill}};

}  // namespace

int BulletDamage(const WeaponContentDataDocument& weapon, int grade, float distance, HitZoneType zone) {
    // A negative grade turns into a huge index here, so at() throws for it as well.
    const WeaponParameters& parameters = weapon.grades.at(static_cast<std::size_t>(grade)).parameters;
    // Light melee skips the bands and needs no range parameters; hard melee does need them.
    const float reach = weapon.weaponType == WeaponType::LightMelee ? 1 : RangeFactor(parameters, distance);
    // Cut once before the zone multiplier and again after it: Damage 33 at factor 0.5 gives 16,
    // and a multiplier of 2 then makes 32, not 33.
    const int base = TruncateToInt(reach * RequireParameter(parameters, ParameterType::Damage));
    const int damage = Scale(base, weapon.hitZones_multiplier.at(zone));
    // Whole division per pellet: 50 over 8 shells is 6 each. The max keeps a shell count of 0 from
    // dividing by zero.
    return weapon.weaponType == WeaponType::ShGun ? damage / std::max(weapon.shellCountPerShot, 1) : damage;
}

int GrenadeDamage(const GameGrenadeData& grenade, float distance) {
    // Exactly at the range counts as far. There is no outer limit here: any greater distance still
    // gets CoeffxRange_1.
    const bool isClose = distance < grenade.grenade_Splash_eRange;
    return Scale(grenade.grenade_Max_Damage, isClose ? grenade.CoeffxRange_0 : grenade.CoeffxRange_1);
}

int Scale(int damage, float factor) {
    return TruncateToInt(static_cast<float>(damage) * factor);
}

Vitals AfterDamage(Vitals before, int damage) {
    const int dealt = std::max(damage, 0);
    // With health 100, armour 30 and damage 50, armour absorbs 30 and health drops to 80. Negative
    // damage was raised to 0 above, which also keeps the clamp's bounds in order.
    const int absorbed = std::clamp(before.Armor, 0, dealt);
    return {std::max(before.Health - (dealt - absorbed), 0), before.Armor - absorbed};
}

HealPlan PlanHeal(const GamePlayerData& playerData) {
    // At least one step, so the divisions below cannot meet a zero. Five steps have four gaps: a
    // period of 2000 puts 500 between them.
    const float steps = std::max(playerData.medkitTickCount, 1.0F);
    return {.Steps = TruncateToInt(steps),
            .HealthPerStep = TruncateToInt(playerData.medkitTickPower / steps),
            .MillisBetweenSteps = playerData.medkitTickPeriod / std::max(steps - 1, 1.0F)};
}

std::vector<BattleEvent> KillEvents(const KillFacts& kill) {
    // Each row yields its event or None, so the order of the rows is the order of the result. A
    // first kill of the battle by a pistol headshot gives Kill, Headshot, PistolKill, FirstBlood.
    std::vector<BattleEvent> events = {
        BattleEvent_Kill,
        kill.Zone == HitZoneType::Head ? BattleEvent_Headshot : None,
        QuickStreakEvents.ValueOr(kill.QuickStreak, None),
        kill.VictimHadHitKiller ? BattleEvent_CrossFireKill : None,
        LifeStreakEvents.ValueOr(kill.LifeStreak, None),
        WeaponEvents.ValueOr(kill.Weapon, None),
        kill.IsFirstOfBattle ? BattleEvent_FirstBlood : None,
    };
    std::erase(events, None);
    return events;
}

BattleEvent GetAssistType(float damageShare) {
    // The limits belong to the higher type: a share of exactly 0.33F is already Normal, and 0.66F
    // is Major.
    if (damageShare < MinorAssistDamagePercent) return BattleEvent_Assist_Minor;
    return damageShare < NormalAssistDamagePercent ? BattleEvent_Assist_Normal : BattleEvent_Assist_Major;
}

TeamType VictoryTeam(int pointsOfTeamA, int pointsOfTeamB) {
    if (pointsOfTeamA == pointsOfTeamB) return TeamType::None;
    return pointsOfTeamA > pointsOfTeamB ? TeamType::TeamA : TeamType::TeamB;
}

std::vector<EndBattleStats> Podium(std::vector<EndBattleStats> players) {
    // Negated kills sort downwards while ids sort upwards: ids 4, 1 and 2 with 7, 5 and 7 kills
    // come out as 2, 4, 1.
    std::ranges::sort(players, {},
                      [](const EndBattleStats& player) { return std::pair(-player.Kills, player.EntityId); });
    players.resize(std::min(players.size(), PodiumSize));
    // Places follow the sorted order, so players with equal kills still get different places.
    for (int place = 0; EndBattleStats & player : players) player.Place = ++place;
    return players;
}

}  // namespace Tavrin::Ostra::Client::BattleRules
