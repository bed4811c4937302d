/*
 * Settles blows between fighters and keeps the tallies on which kills and assists depend. Strike
 * looks up both players, applies the damage, records the wound and, if the target fell, works out
 * the assists and the killer's events from the recorded wounds. Those records live in the caller's
 * fighters, so the next Strike builds on what the last one left there. Healing, reviving and
 * taking up weapons change only what they are handed.
 */
#include "common/referee/battle_referee.h"

#include <algorithm>

#include "common/content/battle_content.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

Blow Blow::Bullet(const WeaponContentDataDocument& weapon, int grade, float distance, HitZoneType zone) {
    return {BattleRules::BulletDamage(weapon, grade, distance, zone), weapon.weaponType, zone};
}

Blow Blow::Grenade(const GameGrenadeData& grenade, float distance) {
    return {BattleRules::GrenadeDamage(grenade, distance), WeaponType::Grenade, HitZoneType::Body};
}

bool BattleReferee::MayStrike(const Fighter& attacker, const Fighter& target) {
    // Players of team None are enemies even to one another, so a battle without teams needs no
    // rule of its own.
    const bool areEnemies = attacker.Team != target.Team || attacker.Team == TeamNumber(TeamType::None);
    return attacker.IsAlive() && target.IsAlive() && attacker.Id != target.Id && areEnemies;
}

std::optional<StrikeOutcome> BattleReferee::Strike(int attackerId, int targetId, const Blow& blow) {
    Fighter* attacker = find(attackerId);
    Fighter* target = find(targetId);
    if (!attacker || !target || !MayStrike(*attacker, *target)) return std::nullopt;

    target->Vitals = BattleRules::AfterDamage(target->Vitals, blow.Damage);
    Wound(*target, attackerId, blow.Damage);
    StrikeOutcome outcome{.Damage = blow.Damage, .Left = target->Vitals, .IsKill = !target->IsAlive()};
    if (!outcome.IsKill) return outcome;

    // LastKill stays, yet a quick kill after a respawn still counts as the first: 0 % 5 + 1 is 1.
    target->LifeStreak = target->QuickStreak = 0;
    outcome.Assists = Assists(*target, *attacker, blow);
    outcome.KillerEvents = CreditKill(*attacker, *target, blow);
    // Cleared last, because Assists reads these wounds.
    target->Wounds.clear();
    return outcome;
}

bool BattleReferee::IsRecent(const std::optional<BattleTime>& time) const {
    // The limit is exclusive: a wound exactly 5000 ms old is forgotten.
    return time && clock() - *time < Memory;
}

// A wound that is forgotten starts anew, behind those that are still remembered.
void BattleReferee::Wound(Fighter& target, int attackerId, int damage) {
    if (const Fighter::Wound* old = target.Wounds.Find(attackerId); old && !IsRecent(old->Time)) {
        target.Wounds.erase(attackerId);
    }
    Fighter::Wound& wound = target.Wounds[attackerId];
    // Every hit renews the time for the whole sum. Hits of 30 at 0 ms and 20 at 4000 ms make 50,
    // remembered until 9000 ms.
    wound = {wound.Damage + damage, clock()};
}

// Nobody has a share in a grenade's kill.
std::vector<Award> BattleReferee::Assists(const Fighter& victim, const Fighter& killer, const Blow& blow) const {
    std::vector<Award> assists;
    if (blow.Weapon == WeaponType::Grenade) return assists;
    // MaxArmor counts even for a victim who wears none.
    const auto whole = static_cast<float>(victim.MaxHealth + victim.MaxArmor);
    for (const auto& [helperId, wound] : victim.Wounds) {
        if (helperId == killer.Id || !IsRecent(wound.Time) || !find(helperId)) continue;
        assists.push_back({helperId, {BattleRules::GetAssistType(Share(static_cast<float>(wound.Damage), whole))}});
    }
    return assists;
}

std::vector<BattleEvent> BattleReferee::CreditKill(Fighter& killer, const Fighter& victim, const Blow& blow) {
    // The series runs 1 to 5, then 5 % 5 + 1 starts it again at 1.
    killer.QuickStreak = IsRecent(killer.LastKill) ? killer.QuickStreak % LongestQuickStreak + 1 : 1;
    killer.LastKill = clock();
    const Fighter::Wound* crossFire = killer.Wounds.Find(victim.Id);
    return BattleRules::KillEvents({.Zone = blow.Zone,
                                    .Weapon = blow.Weapon,
                                    .QuickStreak = killer.QuickStreak,
                                    .LifeStreak = ++killer.LifeStreak,
                                    .VictimHadHitKiller = crossFire && IsRecent(crossFire->Time),
                                    .IsFirstOfBattle = !std::exchange(firstBlood, true)});
}

void BattleReferee::Revive(Fighter& fighter) {
    // Streaks and wounds are not touched here, as Strike resets them at the death.
    fighter.Vitals = {fighter.MaxHealth, fighter.HasArmor ? fighter.MaxArmor : 0};
}

bool BattleReferee::MayHeal(const Fighter& fighter) {
    return fighter.IsAlive() && fighter.Vitals.Health < fighter.MaxHealth;
}

int BattleReferee::HealStep(Fighter& fighter, const BattleRules::HealPlan& plan) {
    // MayHeal is not asked here; the caller must ask it before each step, or a fallen fighter
    // would gain health.
    fighter.Vitals.Health = std::min(fighter.Vitals.Health + plan.HealthPerStep, fighter.MaxHealth);
    return fighter.Vitals.Health;
}

void BattleReferee::TakeUp(std::vector<PlayerWeapon>& carried, PlayerWeapon taken,
                           const std::function<WeaponType(const PlayerWeapon&)>& typeOf) {
    // Read before the move below empties taken. Erasing must also precede push_back, or the new
    // weapon would go too.
    const WeaponType type = typeOf(taken);
    std::erase_if(carried, [&](const PlayerWeapon& weapon) { return typeOf(weapon) == type; });
    carried.push_back(std::move(taken));
}

}  // namespace Tavrin::Ostra::Client
