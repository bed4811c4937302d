#include "local_server/room/referee.h"

#include <algorithm>

#include "local_server/accounts/secrets.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// How long a wound counts toward an assist, and a kill toward a quick streak.
constexpr auto Memory = 5s;
constexpr int LongestQuickStreak = 5;
constexpr std::size_t MaxGuidLength = 36;
// Stands in the kill feed for a grenade, which is no weapon of the content.
const std::string GrenadeStandIn = "5c7fb666554e4807047b7af7";

bool IsRecent(RoomClock::time_point time) {
    return RoomClock::now() - time < Memory;
}

bool AreEnemies(const RoomPlayer& a, const RoomPlayer& b) {
    return a.Id != b.Id && (a.Team != b.Team || a.Team == TeamNumber(TeamType::None));
}

}  // namespace

void Referee::Hit(RoomPlayer& attacker, const HitSync& hit) {
    const PlayerWeapon* weapon = attacker.FindWeapon(hit.WeaponContentId);
    if (!weapon) return;
    const WeaponContentDataDocument& content = ContentOf(*weapon);
    Strike(attacker, hit.TargetId,
           {BattleRules::BulletDamage(content, weapon->CurrentGrade, hit.Distance, hit.HitZone), hit.WeaponContentId,
            weapon->CurrentGrade, content.weaponType, hit.HitZone, hit.HitPosition, hit.HitDirection});
}

void Referee::GrenadeHit(RoomPlayer& attacker, int targetId, float distance, Vec3 position, Vec3 direction) {
    if (attacker.InReachOfGrenade.erase(targetId) == 0) return;
    Strike(attacker, targetId,
           {BattleRules::GrenadeDamage(PlayerData().grenadeData, distance), GrenadeStandIn, 0, WeaponType::Grenade,
            HitZoneType::Body, position, direction});
}

void Referee::Strike(RoomPlayer& attacker, int targetId, const Blow& blow) {
    RoomPlayer* target = roster.Find(targetId, &RoomPlayer::Id);
    if (!target || !target->IsAlive() || !attacker.IsAlive() || !AreEnemies(attacker, *target)) return;

    target->Vitals = BattleRules::AfterDamage(target->Vitals, blow.Damage);
    RoomPlayer::Wound& wound = target->Wounds[attacker.Id];
    wound = {(IsRecent(wound.Time) ? wound.Damage : 0) + blow.Damage, RoomClock::now()};
    attacker.Statistic.Damage += blow.Damage;
    roster.TellAll(HubEvents::OnHit, {target->Vitals.Armor, attacker.Id, blow.Damage, target->Vitals.Health,
                                      blow.Position, blow.Zone, targetId});
    roster.TellAll(HubEvents::OnUpdateStatsDamage, {attacker.Id, attacker.Statistic.Damage});
    if (target->IsAlive()) return;

    Die(*target, attacker, blow);
    if (blow.Weapon != WeaponType::Grenade) CreditAssists(*target, attacker);
    CreditKill(attacker, *target, blow);
    target->Wounds.clear();
    onKill(attacker);
}

void Referee::Die(RoomPlayer& victim, const RoomPlayer& killer, const Blow& blow) {
    victim.LifeStreak = victim.QuickStreak = victim.HealStepsLeft = 0;
    victim.IsInPoint = false;
    roster.TellAll(HubEvents::OnDead,
                   {victim.Id, killer.Id, blow.WeaponContentId, blow.WeaponGrade, blow.Position, blow.Direction});
    roster.TellAll(HubEvents::OnUpdateStatsDeath, {victim.Id, ++victim.Statistic.Death});
    DropWeaponOf(victim);
}

void Referee::CreditKill(RoomPlayer& killer, const RoomPlayer& victim, const Blow& blow) {
    killer.QuickStreak = IsRecent(killer.LastKill) ? killer.QuickStreak % LongestQuickStreak + 1 : 1;
    killer.LastKill = RoomClock::now();
    roster.TellAll(HubEvents::OnUpdateStatsKills, {killer.Id, ++killer.Statistic.Kills});
    Award(killer, BattleRules::KillEvents({.Zone = blow.Zone,
                                           .Weapon = blow.Weapon,
                                           .QuickStreak = killer.QuickStreak,
                                           .LifeStreak = ++killer.LifeStreak,
                                           .VictimHadHitKiller = IsRecent(killer.Wounds.ValueOr(victim.Id, {}).Time),
                                           .IsFirstOfBattle = !std::exchange(firstBlood, true)}));
}

void Referee::CreditAssists(const RoomPlayer& victim, const RoomPlayer& killer) {
    const auto whole = static_cast<float>(victim.MaxHealth() + victim.MaxArmor);
    for (const auto& [attackerId, wound] : victim.Wounds) {
        RoomPlayer* helper = roster.Find(attackerId, &RoomPlayer::Id);
        if (!helper || helper == &killer || !IsRecent(wound.Time)) continue;
        ++helper->Assists;
        Award(*helper, {BattleRules::GetAssistType(Share(static_cast<float>(wound.Damage), whole))});
    }
}

void Referee::Award(RoomPlayer& player, const std::vector<BattleEvent>& events) {
    std::vector<BattleEventData> earned;
    for (const BattleEvent event : events) {
        const auto* document = catalog.Get<BattleEventContentDataCollection>().GetByEventType(event);
        if (!document) continue;
        earned.push_back({event, document->points});
        ++player.Earned[event];
        player.Statistic.Points += document->points;
    }
    roster.Tell(player, HubEvents::OnBattleEvent, earned);
    roster.TellAll(HubEvents::OnUpdateStatsPoints, {player.Id, player.Statistic.Points});
}

void Referee::Respawn(RoomPlayer& player, Vec3 position, Quat rotation) {
    if (player.IsAlive()) return;
    player.StartLife();
    player.Position = position;
    player.Rotation = rotation;
    TellSupplies(player);
    roster.TellAll(HubEvents::OnRespawn, {player.Id, position, rotation, player.Weapons});
}

void Referee::UseMedKit(RoomPlayer& player) {
    if (player.Vitals.Health >= player.MaxHealth() || !TakeFromHand(player, ConsumableType::Medkit)) return;
    roster.TellAll(HubEvents::OnUsingMedKits, {player.Id, true});
    player.HealStepsLeft += BattleRules::PlanHeal(PlayerData()).Steps;
    Heal(player);
}

void Referee::Heal(RoomPlayer& player) {
    const BattleRules::HealPlan plan = BattleRules::PlanHeal(PlayerData());
    player.Vitals.Health = std::min(player.Vitals.Health + plan.HealthPerStep, player.MaxHealth());
    player.HealStepsLeft = player.Vitals.Health < player.MaxHealth() ? player.HealStepsLeft - 1 : 0;
    player.NextHealStep = RoomClock::now() + std::chrono::milliseconds(TruncateToInt(plan.MillisBetweenSteps));
    roster.TellAll(HubEvents::OnHeal, {player.Id, player.Vitals.Health});
}

void Referee::StartThrowGrenade(RoomPlayer& player) {
    if (!TakeFromHand(player, ConsumableType::Grenade)) return;
    ++player.GrenadesPrimed;
    roster.TellOthers(player, HubEvents::OnStartThrowGrenade, player.Id);
}

void Referee::ThrowGrenade(RoomPlayer& player, Vec3 direction, Vec3 position, Quat rotation, const std::string& guid) {
    if (player.GrenadesPrimed == 0 || guid.size() > MaxGuidLength) return;
    --player.GrenadesPrimed;
    player.GrenadesInFlight.insert(guid);
    roster.TellOthers(player, HubEvents::OnThrowGrenade, {direction, position, rotation, guid});
}

void Referee::DetonateGrenade(RoomPlayer& player, const std::string& guid) {
    if (player.GrenadesInFlight.erase(guid) == 0) return;
    for (const RoomPlayer& other : roster.Players) player.InReachOfGrenade.insert(other.Id);
    roster.TellOthers(player, HubEvents::OnDetonateGrenade, guid);
}

void Referee::DetonateGrenadesOf(RoomPlayer& player) {
    for (const std::string& guid : std::exchange(player.GrenadesInFlight, {})) {
        roster.TellOthers(player, HubEvents::OnDetonateGrenade, guid);
    }
}

bool Referee::TakeFromHand(RoomPlayer& player, ConsumableType type) {
    RoomPlayer::Supply& supply = player.Supplies.at(type);
    if (!player.IsAlive() || supply.InHand <= 0) return false;
    roster.Tell(player, HubEvents::OnConsumableItemsChanged, {type, --supply.InHand, --supply.InBag});
    return true;
}

void Referee::TellSupplies(const RoomPlayer& player) {
    for (const auto& [type, supply] : player.Supplies) {
        roster.Tell(player, HubEvents::OnConsumableItemsChanged, {type, supply.InHand, supply.InBag});
    }
}

// The firearm in hand, if it is one.
void Referee::DropWeaponOf(const RoomPlayer& victim) {
    const std::optional<PlayerWeapon>& weapon = victim.Held.playerWeapon;
    if (!weapon || ContentOf(*weapon).weaponType == WeaponType::LightMelee ||
        ContentOf(*weapon).weaponType == WeaponType::HardMelee) {
        return;
    }
    drops.push_back(
        {*weapon,
         {weapon->CurrentGrade, NewId(), victim.Position, weapon->WeaponContentId, weapon->CurrentSkinId.value_or("")},
         RoomClock::now() + std::chrono::milliseconds(BattleRules::WeaponDropLifetimeMillis)});
    roster.TellAll(HubEvents::OnDropWeapon, drops.back().Item);
}

void Referee::CollectDrop(RoomPlayer& player, const std::string& guid) {
    const auto drop = std::ranges::find(drops, guid, [](const Drop& each) { return each.Item.Guid; });
    if (drop == drops.end() || !player.IsAlive()) return;

    // A player carries one weapon of each type.
    const WeaponType type = ContentOf(drop->Weapon).weaponType;
    std::erase_if(player.Weapons, [&](const PlayerWeapon& carried) { return ContentOf(carried).weaponType == type; });
    player.Weapons.push_back(drop->Weapon);
    const WeaponDropItemData& item = drop->Item;
    roster.Tell(player, HubEvents::OnPickUpWeapon, {item.WeaponContentId, item.WeaponSkinId, item.Grade});
    roster.TellAll(HubEvents::OnRemoveDropWeapon, guid);
    drops.erase(drop);
}

void Referee::Update() {
    const RoomClock::time_point now = RoomClock::now();
    for (RoomPlayer& player : roster.Players) {
        if (player.HealStepsLeft > 0 && now >= player.NextHealStep) Heal(player);
    }
    while (!drops.empty() && now >= drops.front().Expiry) {
        roster.TellAll(HubEvents::OnRemoveDropWeapon, drops.front().Item.Guid);
        drops.erase(drops.begin());
    }
}

std::vector<WeaponDropItemData> Referee::Drops() const {
    std::vector<WeaponDropItemData> items;
    for (const Drop& drop : drops) items.push_back(drop.Item);
    return items;
}

const WeaponContentDataDocument& Referee::ContentOf(const PlayerWeapon& weapon) const {
    return catalog.Get<WeaponContentDataCollection>().GetValue(weapon.WeaponContentId);
}

}  // namespace Tavrin::Ostra::LocalServer
