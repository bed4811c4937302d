/*
 * Checks what a client reports against the state kept for its player, applies what passes and
 * tells the roster. Bullets and grenades meet in Strike, where the shared rules decide the damage;
 * a kill then runs through Die, the awards and at last `onKill`. A grenade passes through three
 * records, primed, in flight and the players it may still hit, and each step uses up the one
 * before. Later heal steps and the expiry of drops wait for Update, so it has to be called
 * regularly.
 */
#include "local_server/room/referee.h"

#include <algorithm>

#include "local_server/accounts/secrets.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr std::size_t MaxGuidLength = 36;
// Stands in the kill feed for a grenade, which is no weapon of the content.
const std::string GrenadeStandIn = "5c7fb666554e4807047b7af7";

BattleTime Now() {
    return std::chrono::duration_cast<BattleTime>(RoomClock::now().time_since_epoch());
}

}  // namespace

// The rules look fighters up by id in this roster, so it must outlive the referee.
Referee::Referee(const Catalog& catalog, Roster& roster, std::function<void(const RoomPlayer&)> onKill)
    : catalog(catalog),
      roster(roster),
      onKill(std::move(onKill)),
      rules([&roster](int id) -> Fighter* { return roster.Find(id, &RoomPlayer::Id); }, Now) {}

// The grade comes from the attacker's own weapon, not from the report. A weapon that he does not
// have ends the matter here.
void Referee::Hit(RoomPlayer& attacker, const HitSync& hit) {
    const PlayerWeapon* weapon = attacker.FindWeapon(hit.WeaponContentId);
    if (!weapon) return;
    Strike(attacker, hit.TargetId, Blow::Bullet(ContentOf(*weapon), weapon->CurrentGrade, hit.Distance, hit.HitZone),
           {hit.WeaponContentId, weapon->CurrentGrade, hit.HitPosition, hit.HitDirection});
}

void Referee::GrenadeHit(RoomPlayer& attacker, int targetId, float distance, Vec3 position, Vec3 direction) {
    // Uses up the entry that DetonateGrenade made for this target: a second report against him is
    // ignored until another grenade of the attacker goes off.
    if (attacker.InReachOfGrenade.erase(targetId) == 0) return;
    Strike(attacker, targetId, Blow::Grenade(PlayerData().grenadeData, distance),
           {GrenadeStandIn, 0, position, direction});
}

void Referee::Strike(RoomPlayer& attacker, int targetId, const Blow& blow, const Mark& mark) {
    const std::optional<StrikeOutcome> outcome = rules.Strike(attacker.Id, targetId, blow);
    if (!outcome) return;

    RoomPlayer& target = *roster.Find(targetId, &RoomPlayer::Id);
    attacker.Statistic.Damage += outcome->Damage;
    roster.TellAll(HubEvents::OnHit, {outcome->Left.Armor, attacker.Id, outcome->Damage, outcome->Left.Health,
                                      mark.Position, blow.Zone, targetId});
    roster.TellAll(HubEvents::OnUpdateStatsDamage, {attacker.Id, attacker.Statistic.Damage});
    if (!outcome->IsKill) return;

    Die(target, attacker, mark);
    for (const auto& [helperId, events] : outcome->Assists) {
        RoomPlayer& helper = *roster.Find(helperId, &RoomPlayer::Id);
        ++helper.Assists;
        Award(helper, events);
    }
    roster.TellAll(HubEvents::OnUpdateStatsKills, {attacker.Id, ++attacker.Statistic.Kills});
    Award(attacker, outcome->KillerEvents);
    // Comes last because it may end the battle, and the report that Room::Credit then builds reads
    // the kills, deaths, assists and events counted above.
    onKill(attacker);
}

void Referee::Die(RoomPlayer& victim, const RoomPlayer& killer, const Mark& mark) {
    // Update heals whoever has steps left without asking whether he is alive, so a death has to
    // clear them.
    victim.HealStepsLeft = 0;
    victim.IsInPoint = false;
    roster.TellAll(HubEvents::OnDead,
                   {victim.Id, killer.Id, mark.WeaponContentId, mark.WeaponGrade, mark.Position, mark.Direction});
    roster.TellAll(HubEvents::OnUpdateStatsDeath, {victim.Id, ++victim.Statistic.Death});
    DropWeaponOf(victim);
}

void Referee::Award(RoomPlayer& player, const std::vector<BattleEvent>& events) {
    std::vector<BattleEventData> earned;
    for (const BattleEvent event : events) {
        const auto* document = catalog.Get<BattleEventContentDataCollection>().GetByEventType(event);
        // An event without a document in the content earns nothing, and is left out of both the
        // message and the count for the final report.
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
    // The order matters: TakeFromHand spends the kit, so a player who may not heal must be turned
    // away before it.
    if (!BattleReferee::MayHeal(player) || !TakeFromHand(player, ConsumableType::Medkit)) return;
    roster.TellAll(HubEvents::OnUsingMedKits, {player.Id, true});
    // Steps add up, so a second kit prolongs a heal that is running. With a plan of 5 steps, Heal
    // takes the first at once and leaves 4 to Update, or none if the player may heal no further.
    player.HealStepsLeft += BattleRules::PlanHeal(PlayerData()).Steps;
    Heal(player);
}

void Referee::Heal(RoomPlayer& player) {
    const BattleRules::HealPlan plan = BattleRules::PlanHeal(PlayerData());
    BattleReferee::HealStep(player, plan);
    player.HealStepsLeft = BattleReferee::MayHeal(player) ? player.HealStepsLeft - 1 : 0;
    player.NextHealStep = RoomClock::now() + std::chrono::milliseconds(TruncateToInt(plan.MillisBetweenSteps));
    roster.TellAll(HubEvents::OnHeal, {player.Id, player.Vitals.Health});
}

void Referee::StartThrowGrenade(RoomPlayer& player) {
    if (!TakeFromHand(player, ConsumableType::Grenade)) return;
    ++player.GrenadesPrimed;
    roster.TellOthers(player, HubEvents::OnStartThrowGrenade, player.Id);
}

void Referee::ThrowGrenade(RoomPlayer& player, Vec3 direction, Vec3 position, Quat rotation, const std::string& guid) {
    // A guid that is too long is refused before the primed grenade is used up, so a proper throw
    // may still follow.
    if (player.GrenadesPrimed == 0 || guid.size() > MaxGuidLength) return;
    --player.GrenadesPrimed;
    player.GrenadesInFlight.insert(guid);
    roster.TellOthers(player, HubEvents::OnThrowGrenade, {direction, position, rotation, guid});
}

void Referee::DetonateGrenade(RoomPlayer& player, const std::string& guid) {
    if (player.GrenadesInFlight.erase(guid) == 0) return;
    // Everyone is entered, wherever he stands, and the thrower too; distance counts only in the
    // blow that GrenadeHit builds.
    for (const RoomPlayer& other : roster.Players) player.InReachOfGrenade.insert(other.Id);
    roster.TellOthers(player, HubEvents::OnDetonateGrenade, guid);
}

void Referee::DetonateGrenadesOf(RoomPlayer& player) {
    // No target is entered here, and with the set emptied a late DetonateGrenade for the same guid
    // does nothing.
    for (const std::string& guid : std::exchange(player.GrenadesInFlight, {})) {
        roster.TellOthers(player, HubEvents::OnDetonateGrenade, guid);
    }
}

bool Referee::TakeFromHand(RoomPlayer& player, ConsumableType type) {
    RoomPlayer::Supply& supply = player.Supplies.at(type);
    if (!player.IsAlive() || supply.InHand <= 0) return false;
    // What is in hand is also counted in the bag, so both fall together: 1 and 3 become 0 and 2.
    // Room::Credit later reports the bag.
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
    // Each drop gets the same lifetime and goes to the back, which keeps the oldest in front,
    // where Update looks for it.
    drops.push_back(
        {*weapon,
         {weapon->CurrentGrade, NewId(), victim.Position, weapon->WeaponContentId, weapon->CurrentSkinId.value_or("")},
         RoomClock::now() + std::chrono::milliseconds(BattleRules::WeaponDropLifetimeMillis)});
    roster.TellAll(HubEvents::OnDropWeapon, drops.back().Item);
}

void Referee::CollectDrop(RoomPlayer& player, const std::string& guid) {
    const auto drop = std::ranges::find(drops, guid, [](const Drop& each) { return each.Item.Guid; });
    if (drop == drops.end() || !BattleReferee::MayTakeUp(player)) return;

    BattleReferee::TakeUp(player.Weapons, drop->Weapon,
                          [this](const PlayerWeapon& weapon) { return ContentOf(weapon).weaponType; });
    const WeaponDropItemData& item = drop->Item;
    roster.Tell(player, HubEvents::OnPickUpWeapon, {item.WeaponContentId, item.WeaponSkinId, item.Grade});
    roster.TellAll(HubEvents::OnRemoveDropWeapon, guid);
    // Has to be last, because `item` refers into the drop.
    drops.erase(drop);
}

void Referee::Update() {
    const RoomClock::time_point now = RoomClock::now();
    for (RoomPlayer& player : roster.Players) {
        // One step at most per call; Heal itself sets when the next is due.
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
