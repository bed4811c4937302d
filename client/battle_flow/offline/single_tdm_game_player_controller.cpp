/*
 * Referees the offline battle: it checks each action against the player models, applies the
 * outcome and reports it through the gateway. Hit and GrenadeHit each build a blow for Strike,
 * which goes on to OnDead, Kill and ApplyBattleEvent when the target dies. Consumables are kept as
 * a total in the bag, of which the hand shows a part. Init has to supply the gateway before any of
 * this runs.
 */
#include "client/battle_flow/offline/single_tdm_game_player_controller.h"

#include <algorithm>

#include "client/battle_flow/offline/room_drop_controller.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"
#include "client/meta_client/meta_system.h"
#include "common/battle_wire/battle_rules.h"
#include "common/content/battle_content.h"
#include "common/content/weapon_content.h"
#include "engine/async/waits.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

namespace {

const std::string DroppedSkinId = "5d4af322fae9b74ba810dfae";

const GamePlayerData& PlayerData() {
    return GetContent<GameSettingsContentDataCollection>().GamePlayerData();
}

void Increase(ObservableValue<int>& counter) {
    counter.Set(counter.Get() + 1);
}

// Logs the reason and wraps it in a response, so the buyer gets an answer whether the purchase was
// declined or threw an exception.
BattlePurchaseResponse Refuse(const std::string& error) {
    LogSystem::Instance().LogError("SingleTDMGamePlayerController: Error during PurchaseBattleItem. " + error);
    return BattlePurchaseResponse::CreateErrorResponse(error);
}

BattleTime Now() {
    // Scales by 1000 and cuts off the rest: a clock of 12.3456 becomes 12345.
    return BattleTime(static_cast<std::int64_t>(Time::Now() * 1000));
}

// The model forgets a player's old wounds and quick series by its own timers, so what it still holds is recent.
Fighter AsFighter(const PlayerModelBase& player) {
    const PlayerHealthModel& health = player.HealthModel;
    const PlayerStatisticsModel& statistics = player.StatisticsModel;
    // Read once, so all the wounds and the last kill in one snapshot carry the same time.
    const BattleTime now = Now();
    Fighter fighter{.Id = player.PlayerId,
                    .Team = player.Team,
                    .MaxHealth = health.MaxHealth.Get(),
                    .MaxArmor = health.MaxArmor.Get(),
                    .HasArmor = health.HaveArmor.Get(),
                    .Vitals = {health.Health.Get(), health.Armor.Get()},
                    .LifeStreak = statistics.KillStreakWithoutDead,
                    .QuickStreak = statistics.KillStreakPerTime.Get()};
    for (const FlagedPlayer& flag : player.DamageFlagedModel.FlagedPlayers()) {
        fighter.Wounds[flag.PlayerId] = {flag.Damage, now};
    }
    // With no quick series running, LastKill keeps its default.
    if (fighter.QuickStreak > 0) fighter.LastKill = now;
    return fighter;
}

}  // namespace

// The referee gets a way to look fighters up, not the fighters themselves. That lookup captures
// this object, which therefore has to stay at its address while the referee is in use.
SingleTDMGamePlayerController::SingleTDMGamePlayerController(BattleModelTDM& battleModel, SingleTDMGameModel& gameModel,
                                                             RoomDropController& roomDropController,
                                                             MetaSystem& metaSystem)
    : battleModel(battleModel),
      gameModel(gameModel),
      roomDropController(roomDropController),
      metaSystem(metaSystem),
      referee([this](int playerId) { return FighterOf(playerId); }, Now) {}

// Null for one who is not in the battle.
Fighter* SingleTDMGamePlayerController::FighterOf(int playerId) {
    const auto player = battleModel.FindPlayer(playerId);
    if (!player) return nullptr;
    // An existing entry is kept, so repeated lookups during one strike give the same fighter,
    // including what the referee has already changed in it. The snapshot from the model is used
    // only at the first lookup.
    return &fighters.try_emplace(playerId, AsFighter(*player)).first->second;
}

void SingleTDMGamePlayerController::Init(BattleProxySystem& battleProxySystem, BotQuality quality) {
    gateway = &battleProxySystem;
    botQuality = quality;
}

void SingleTDMGamePlayerController::Deinit() {
    CancelTasks();
}

// Sets the whole stock of a type and fills the hand from it at once.
void SingleTDMGamePlayerController::SetAmount(ConsumableType type, int amount) {
    bag[type] = amount;
    RefillHand(type);
}

// A winner of None is a draw.
void SingleTDMGamePlayerController::SetBattleResult(TeamType winner, bool hasBattleFinished) {
    // The local player must still be in the model, since its statistics and team are read without
    // a check.
    const PlayerStatisticsModel& statistics = battleModel.PlayerSelf->StatisticsModel;
    const auto* mode = GetContent<BattleModeContentDataCollection>().GetByType(battleModel.MatchMode());
    Expect(mode != nullptr, "The content has no team deathmatch.");

    // Medkits and grenades are what is left in the bag, not what was used. A draw needs a finished
    // battle as well as no winner, so a battle left early with None is not posted as a draw.
    MetaSetSelfBattleResultRequest::BattleResultSet result{
        .medkits = bag[ConsumableType::Medkit],
        .grenades = bag[ConsumableType::Grenade],
        .kills = statistics.Kills.Get(),
        .deaths = statistics.Deaths.Get(),
        .isVictory = battleModel.PlayerSelf->Team == TeamNumber(winner),
        .battleMode = mode->_id,
        .battleLocation = battleModel.LocationId,
        .hasBattleFinished = hasBattleFinished,
        .isDraw = hasBattleFinished && winner == TeamType::None};
    for (const auto& [event, count] : statistics.Events) result.events.push_back({EnumName(event), count});
    metaSystem.SetSingleBattleResult(std::move(result));
}

void SingleTDMGamePlayerController::Respawn(const PlayerModelBase& playerModel, Vec3 position, Quat rotation) {
    OnRespawnData data{.EntityId = playerModel.PlayerId, .Position = position, .Rotation = rotation};
    // The bag and the default weapons belong to the local player alone; a bot's respawn carries an
    // empty weapon list.
    if (playerModel.IsSelf) {
        RefillHand(ConsumableType::Medkit);
        RefillHand(ConsumableType::Grenade);
        data.PlayerWeapons = gameModel.DefaultWeaponsPlayerSelf;
    }
    gateway->OnRespawn(data);
}

void SingleTDMGamePlayerController::Hit(int attakerId, const HitSync& sync) {
    const auto& carried = battleModel.Players.At(attakerId)->WeaponsModel.Weapons;
    // The report only names the weapon. Its content and grade come from what the attacker's model
    // carries, so a hit with a weapon that is not there fails the expectation below.
    const auto weapon = std::ranges::find(carried, sync.WeaponContentId, &PlayerWeaponModel::WeaponContentId);
    Expect(weapon != carried.end(), "The attacker does not carry the weapon that hit.");

    Strike(attakerId, sync.TargetId,
           Blow::Bullet((*weapon)->Content(), (*weapon)->CurrentGrade, sync.Distance, sync.HitZone),
           {sync.WeaponContentId, sync.HitPosition, sync.HitDirection});
}

void SingleTDMGamePlayerController::GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition,
                                               Vec3 hitDirection) {
    // A grenade is marked with the common weapon's id, so its kills are announced under that id.
    // Later steps recognise a grenade by the type of the blow, not by this id.
    Strike(attakerId, targetId, Blow::Grenade(PlayerData().grenadeData, distance),
           {CommonWeaponId, hitPosition, hitDirection});
}

// Takes one blow through to its end: adjust the damage, let the referee decide, write the result
// to the target's model, settle a death, and report the hit. The blow is a copy, so the adjustment
// does not reach the caller.
void SingleTDMGamePlayerController::Strike(int attakerId, int targetId, Blow blow, const Mark& mark) {
    const auto attacker = battleModel.FindPlayer(attakerId);
    const auto target = battleModel.FindPlayer(targetId);
    // A grenade may outlast the battle.
    if (!attacker || !target || gameModel.State.Get() == RoomState::End) return;

    // The bots' quality changes only what a bot does to the local player; blows between bots and
    // those of the local player keep their damage.
    if (target->IsSelf && !attacker->IsSelf) blow.Damage = BattleRules::Scale(blow.Damage, botQuality.DamageMod);
    // Old snapshots are thrown away, so FighterOf builds new ones and healing or respawns since
    // the last strike are taken into account.
    fighters.clear();
    // The pellets after a killing one still arrive, and find nobody to hurt.
    const std::optional<StrikeOutcome> outcome = referee.Strike(attakerId, targetId, blow);
    if (!outcome) return;

    PlayerHealthModel& health = target->HealthModel;
    // Armor goes first, so whoever reacts to the change of health already reads the matching
    // armor.
    health.Armor.Set(outcome->Left.Armor);
    health.Health.Set(outcome->Left.Health);
    // Recorded before OnDead, which clears the target's wounds. In the other order this wound
    // would survive into the next life.
    target->DamageFlagedModel.AddDamage(attakerId, outcome->Damage);
    // The attacker's fighter is taken from the map as the strike left it, which is where Kill gets
    // the new streaks from.
    if (outcome->IsKill) OnDead(*attacker, *target, blow, mark, {*outcome, fighters.at(attakerId)});

    // On a killing blow the gateway hears of the death first and of the hit second, even if that
    // kill has just ended the battle. Grenades report a zero direction here, though OnDead gets
    // the real one.
    gateway->OnHit({.AttackerId = attakerId,
                    .TargetId = targetId,
                    .Health = outcome->Left.Health,
                    .Armor = outcome->Left.Armor,
                    .HitPosition = mark.Position,
                    .Damage = outcome->Damage,
                    .HitZoneType = blow.Zone,
                    .HitDirection = blow.Weapon == WeaponType::Grenade ? Vec3(0) : mark.Direction});
}

void SingleTDMGamePlayerController::OnDead(PlayerModelBase& killer, PlayerModelBase& target, const Blow& blow,
                                           const Mark& mark, const KillOutcome& kill) {
    gateway->OnDead({.EntityId = target.PlayerId,
                     .KillerId = killer.PlayerId,
                     .WeaponContentId = mark.WeaponContentId,
                     .HitDirection = mark.Direction});
    if (blow.Weapon == WeaponType::Grenade) target.DamageFlagedModel.Clear();

    // Only the streaks end with a life; the kills and events gathered so far remain.
    target.StatisticsModel.KillStreakPerTime.Set(0);
    target.StatisticsModel.KillStreakWithoutDead = 0;
    Increase(target.StatisticsModel.Deaths);

    // The team number is the index, so a killer with Team 1 scores for the second task. With
    // MaxPoints at 30, the step from 29 to 30 is the one that ends the battle below.
    TDMTask& task = gameModel.Tasks.at(static_cast<std::size_t>(killer.Team));
    task.AddPoint();
    // A target without a body in the scene leaves no weapon, but the point and the kill still
    // count.
    if (const Node* body = target.RootObject()) {
        roomDropController.AddWeaponDrop(CommonWeaponId, DroppedSkinId, body->Position(), 0);
    }
    Kill(killer, kill);
    target.DamageFlagedModel.Clear();

    // Last of all: the end posts the result, which has to include this kill.
    if (task.IsMaxPoint()) gameModel.State.Set(RoomState::End);
}

void SingleTDMGamePlayerController::Kill(PlayerModelBase& killer, const KillOutcome& kill) {
    PlayerStatisticsModel& statistics = killer.StatisticsModel;
    Increase(statistics.Kills);
    // The streaks are copied from the fighter, not raised here, because the referee decides
    // whether a quick series goes on or starts again.
    statistics.KillStreakWithoutDead = kill.Killer.LifeStreak;
    statistics.KillStreakPerTime.Set(kill.Killer.QuickStreak);
    for (const auto& [helperId, events] : kill.Outcome.Assists) {
        // A helper who has since left the battle is skipped, and the others still get their
        // events.
        if (const auto helper = battleModel.FindPlayer(helperId)) ApplyBattleEvent(*helper, events);
    }
    ApplyBattleEvent(killer, kill.Outcome.KillerEvents);
}

void SingleTDMGamePlayerController::ApplyBattleEvent(PlayerModelBase& player, const std::vector<BattleEvent>& events) {
    std::vector<BattleEventData> earned;
    for (const BattleEvent event : events) {
        const auto* document = GetContent<BattleEventContentDataCollection>().GetByEventType(event);
        // An event that the content does not describe is worth 0 points, but it is still counted
        // and announced.
        earned.push_back({event, document ? document->points : 0});
        player.StatisticsModel.AddEvent(event, earned.back().Points);
    }
    // Bots collect events in their statistics too, but only those of the local player are
    // announced.
    if (player.IsSelf) gateway->OnBattleEvent(earned);
}

void SingleTDMGamePlayerController::UseMedKit() {
    const auto self = battleModel.PlayerSelf;
    // The order matters: TakeFromHand comes last because it spends the kit, so a player who may
    // not heal keeps it.
    if (!self || !BattleReferee::MayHeal(AsFighter(*self)) || !TakeFromHand(ConsumableType::Medkit)) return;

    gateway->OnUsingMedKits({self->PlayerId, true});
    // Not awaited: the healing goes on over time while this call returns.
    Heal();
}

// Heals in portions. With 5 steps of 200 ms, the portions go out at about 0, 200, 400, 600 and 800
// ms.
Task<> SingleTDMGamePlayerController::Heal() {
    const auto self = battleModel.PlayerSelf;
    const BattleRules::HealPlan plan = BattleRules::PlanHeal(PlayerData());

    for (int step = 0; step < plan.Steps; ++step) {
        // The state is read again for each step, because the player may have been hurt, healed or
        // killed during the delay.
        Fighter fighter = AsFighter(*self);
        // Stopping early forfeits the remaining steps; the kit has already been spent.
        if (!BattleReferee::MayHeal(fighter)) break;
        // The new health is only announced here and not written to the model by this method.
        gateway->OnHeal({self->PlayerId, BattleReferee::HealStep(fighter, plan)});
        co_await Delay(Millis(plan.MillisBetweenSteps));
    }
}

void SingleTDMGamePlayerController::StartThrowGrenade() {
    const auto self = battleModel.PlayerSelf;
    // The grenade is spent when the throw starts, whatever comes of it, and a dead player spends
    // none.
    if (self && AsFighter(*self).IsAlive()) TakeFromHand(ConsumableType::Grenade);
}

Task<BattlePurchaseResponse> SingleTDMGamePlayerController::PurchaseBattleItem(std::string storeItemId) {
    try {
        // The bag is untouched until the answer arrives, so a refused or failed purchase changes
        // no amounts.
        const MetaBattlePurchaseResponse response = co_await metaSystem.PurchaseBattleItem(std::move(storeItemId));
        if (!response.Success()) co_return Refuse(response.error);

        // What is bought goes to the bag, and reaches the hand with the next respawn.
        bag[ConsumableType::Grenade] += response.GrenadeDelta();
        bag[ConsumableType::Medkit] += response.MedkitDelta();
        // The change in hand is 0, as only the bag has grown. With 1 in hand and 3 in the bag,
        // buying 2 announces 1 and 5.
        AnnounceAmounts(ConsumableType::Medkit, 0);
        AnnounceAmounts(ConsumableType::Grenade, 0);
        co_return BattlePurchaseResponse{.GoldAmount = response.GoldAmount()};
    } catch (const std::exception& fault) {
        co_return Refuse(fault.what());
    }
}

void SingleTDMGamePlayerController::CollectDrop(const std::string& dropGuid) {
    const WeaponDropItemData* listed = roomDropController.GetWeaponDrop(dropGuid);
    // A drop that has expired or was already collected is no longer listed, so a late or repeated
    // request gives nothing.
    if (!listed || !battleModel.PlayerSelf || !BattleReferee::MayTakeUp(AsFighter(*battleModel.PlayerSelf))) return;

    // Copied because the listed record lies in the vector from which RemoveDrop erases it, and its
    // guid is still needed after the pickup.
    const WeaponDropItemData drop = *listed;
    gateway->OnPickUpWeapon(drop.WeaponContentId, drop.WeaponSkinId, drop.Grade);
    roomDropController.RemoveDrop(drop.Guid);
}

// Tries to spend one item and returns false, changing nothing, if the hand is empty, even when the
// bag still holds some.
bool SingleTDMGamePlayerController::TakeFromHand(ConsumableType type) {
    const auto item = battleModel.PlayerSelf->ConsumableItemsModel.Find(type);
    if (!item || item->Count.Get() <= 0) return false;

    // The bag total includes what is in the hand, so both fall by one: 2 in hand and 5 in the bag
    // become 1 and 4.
    --bag[type];
    AnnounceAmounts(type, -1);
    return true;
}

void SingleTDMGamePlayerController::AnnounceAmounts(ConsumableType type, int changeInHand) {
    const auto item = battleModel.PlayerSelf->ConsumableItemsModel.Find(type);
    // The count in hand is read as it stands and the change is added to it, so callers must not
    // lower it beforehand. If the player has no such item, nothing is announced.
    if (item) gateway->OnConsumableItemsChanged({type, item->Count.Get() + changeInHand, bag[type]});
}

void SingleTDMGamePlayerController::RefillHand(ConsumableType type) {
    // The hand gets as much as the bag holds, up to the limit. If the limit were 3, a bag of 5
    // would give 3 and a bag of 1 would give 1; the bag itself is not reduced.
    gateway->OnConsumableItemsChanged({type, std::min(bag[type], BattleRules::MaxConsumablesInHand), bag[type]});
}

}  // namespace Tavrin::Ostra::Client
