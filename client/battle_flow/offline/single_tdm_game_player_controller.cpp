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

bool NeedsHealing(const PlayerHealthModel& health) {
    return !health.IsDead.Get() && !health.IsMaxHealth();
}

BattlePurchaseResponse Refuse(const std::string& error) {
    LogSystem::Instance().LogError("SingleTDMGamePlayerController: Error during PurchaseBattleItem. " + error);
    return BattlePurchaseResponse::CreateErrorResponse(error);
}

}  // namespace

void SingleTDMGamePlayerController::Init(BattleProxySystem& battleProxySystem, BotQuality quality) {
    gateway = &battleProxySystem;
    botQuality = quality;
}

void SingleTDMGamePlayerController::Deinit() {
    CancelTasks();
}

void SingleTDMGamePlayerController::SetAmount(ConsumableType type, int amount) {
    bag[type] = amount;
    RefillHand(type);
}

void SingleTDMGamePlayerController::SetBattleResult(bool isVictory, bool hasBattleFinished) {
    const PlayerStatisticsModel& statistics = battleModel.PlayerSelf->StatisticsModel;
    const auto* mode = GetContent<BattleModeContentDataCollection>().GetByType(battleModel.MatchMode());
    Expect(mode != nullptr, "The content has no team deathmatch.");

    MetaSetSelfBattleResultRequest::BattleResultSet result{.medkits = bag[ConsumableType::Medkit],
                                                           .grenades = bag[ConsumableType::Grenade],
                                                           .kills = statistics.Kills.Get(),
                                                           .deaths = statistics.Deaths.Get(),
                                                           .isVictory = isVictory,
                                                           .battleMode = mode->_id,
                                                           .battleLocation = battleModel.LocationId,
                                                           .hasBattleFinished = hasBattleFinished};
    for (const auto& [event, count] : statistics.Events) result.events.push_back({EnumName(event), count});
    metaSystem.SetSingleBattleResult(std::move(result));
}

void SingleTDMGamePlayerController::Respawn(const PlayerModelBase& playerModel, Vec3 position, Quat rotation) {
    OnRespawnData data{.EntityId = playerModel.PlayerId, .Position = position, .Rotation = rotation};
    if (playerModel.IsSelf) {
        RefillHand(ConsumableType::Medkit);
        RefillHand(ConsumableType::Grenade);
        data.PlayerWeapons = gameModel.DefaultWeaponsPlayerSelf;
    }
    gateway->OnRespawn(data);
}

void SingleTDMGamePlayerController::Hit(int attakerId, const HitSync& sync) {
    const auto& carried = battleModel.Players.At(attakerId)->WeaponsModel.Weapons;
    const auto weapon = std::ranges::find(carried, sync.WeaponContentId, &PlayerWeaponModel::WeaponContentId);
    Expect(weapon != carried.end(), "The attacker does not carry the weapon that hit.");

    const WeaponContentDataDocument& content = (*weapon)->Content();
    Strike(attakerId, sync.TargetId,
           {.Damage = BattleRules::BulletDamage(content, (*weapon)->CurrentGrade, sync.Distance, sync.HitZone),
            .WeaponContentId = sync.WeaponContentId,
            .Weapon = content.weaponType,
            .Zone = sync.HitZone,
            .Position = sync.HitPosition,
            .Direction = sync.HitDirection});
}

void SingleTDMGamePlayerController::GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition,
                                               Vec3 hitDirection) {
    Strike(attakerId, targetId,
           {.Damage = BattleRules::GrenadeDamage(PlayerData().grenadeData, distance),
            .WeaponContentId = CommonWeaponId,
            .Weapon = WeaponType::Grenade,
            .Zone = HitZoneType::Body,
            .Position = hitPosition,
            .Direction = hitDirection});
}

void SingleTDMGamePlayerController::Strike(int attakerId, int targetId, Blow blow) {
    const auto attacker = battleModel.FindPlayer(attakerId);
    const auto target = battleModel.FindPlayer(targetId);
    // The pellets after a killing one still arrive, and so may a grenade that outlasts the battle.
    if (!attacker || !target || target->HealthModel.IsDead.Get() || gameModel.State.Get() == RoomState::End) return;

    if (target->IsSelf && !attacker->IsSelf) blow.Damage = BattleRules::Scale(blow.Damage, botQuality.DamageMod);
    PlayerHealthModel& health = target->HealthModel;
    const BattleRules::Vitals left = BattleRules::AfterDamage({health.Health.Get(), health.Armor.Get()}, blow.Damage);
    health.Armor.Set(left.Armor);
    health.Health.Set(left.Health);
    target->DamageFlagedModel.AddDamage(attakerId, blow.Damage);
    if (left.Health <= 0) OnDead(*attacker, *target, blow);

    gateway->OnHit({.AttackerId = attakerId,
                    .TargetId = targetId,
                    .Health = left.Health,
                    .Armor = left.Armor,
                    .HitPosition = blow.Position,
                    .Damage = blow.Damage,
                    .HitZoneType = blow.Zone,
                    .HitDirection = blow.Weapon == WeaponType::Grenade ? Vec3(0) : blow.Direction});
}

void SingleTDMGamePlayerController::OnDead(PlayerModelBase& killer, PlayerModelBase& target, const Blow& blow) {
    gateway->OnDead({.EntityId = target.PlayerId,
                     .KillerId = killer.PlayerId,
                     .WeaponContentId = blow.WeaponContentId,
                     .HitDirection = blow.Direction});
    // Nobody has a share in a grenade's kill.
    if (blow.Weapon == WeaponType::Grenade) target.DamageFlagedModel.Clear();

    target.StatisticsModel.KillStreakPerTime.Set(0);
    target.StatisticsModel.KillStreakWithoutDead = 0;
    Increase(target.StatisticsModel.Deaths);

    TDMTask& task = gameModel.Tasks.at(static_cast<std::size_t>(killer.Team));
    task.AddPoint();
    if (const Node* body = target.RootObject()) {
        roomDropController.AddWeaponDrop(CommonWeaponId, DroppedSkinId, body->Position(), 0);
    }
    Kill(killer, target, blow);
    target.DamageFlagedModel.Clear();

    // Last of all: the end posts the result, which has to include this kill.
    if (task.IsMaxPoint()) gameModel.State.Set(RoomState::End);
}

void SingleTDMGamePlayerController::Kill(PlayerModelBase& killer, const PlayerModelBase& target, const Blow& blow) {
    PlayerStatisticsModel& statistics = killer.StatisticsModel;
    Increase(statistics.Kills);

    const BattleRules::KillFacts facts{.Zone = blow.Zone,
                                       .Weapon = blow.Weapon,
                                       .QuickStreak = statistics.KillStreakPerTime.Get() + 1,
                                       .LifeStreak = ++statistics.KillStreakWithoutDead,
                                       .VictimHadHitKiller = killer.DamageFlagedModel.Contains(target.PlayerId),
                                       .IsFirstOfBattle = !std::exchange(firstBlood, true)};
    statistics.KillStreakPerTime.Set(facts.QuickStreak);
    SendAssist(target, killer);
    ApplyBattleEvent(killer, BattleRules::KillEvents(facts));
}

void SingleTDMGamePlayerController::SendAssist(const PlayerModelBase& target, const PlayerModelBase& killer) {
    const auto whole = static_cast<float>(target.HealthModel.MaxHealth.Get() + target.HealthModel.MaxArmor.Get());
    for (const FlagedPlayer& flag : target.DamageFlagedModel.FlagedPlayers()) {
        const auto helper = battleModel.FindPlayer(flag.PlayerId);
        if (!helper || flag.PlayerId == killer.PlayerId) continue;
        ApplyBattleEvent(*helper, {BattleRules::GetAssistType(Share(static_cast<float>(flag.Damage), whole))});
    }
}

void SingleTDMGamePlayerController::ApplyBattleEvent(PlayerModelBase& player, const std::vector<BattleEvent>& events) {
    std::vector<BattleEventData> earned;
    for (const BattleEvent event : events) {
        const auto* document = GetContent<BattleEventContentDataCollection>().GetByEventType(event);
        earned.push_back({event, document ? document->points : 0});
        player.StatisticsModel.AddEvent(event, earned.back().Points);
    }
    if (player.IsSelf) gateway->OnBattleEvent(earned);
}

void SingleTDMGamePlayerController::UseMedKit() {
    const auto self = battleModel.PlayerSelf;
    if (!self || !NeedsHealing(self->HealthModel) || !TakeFromHand(ConsumableType::Medkit)) return;

    gateway->OnUsingMedKits({self->PlayerId, true});
    Heal();
}

Task<> SingleTDMGamePlayerController::Heal() {
    const auto self = battleModel.PlayerSelf;
    const PlayerHealthModel& health = self->HealthModel;
    const BattleRules::HealPlan plan = BattleRules::PlanHeal(PlayerData());

    for (int step = 0; step < plan.Steps && NeedsHealing(health); ++step) {
        gateway->OnHeal({self->PlayerId, std::min(health.Health.Get() + plan.HealthPerStep, health.MaxHealth.Get())});
        co_await Delay(Millis(plan.MillisBetweenSteps));
    }
}

void SingleTDMGamePlayerController::StartThrowGrenade() {
    const auto self = battleModel.PlayerSelf;
    if (self && !self->HealthModel.IsDead.Get()) TakeFromHand(ConsumableType::Grenade);
}

Task<BattlePurchaseResponse> SingleTDMGamePlayerController::PurchaseBattleItem(std::string storeItemId) {
    try {
        const MetaBattlePurchaseResponse response = co_await metaSystem.PurchaseBattleItem(std::move(storeItemId));
        if (!response.Success()) co_return Refuse(response.error);

        // What is bought goes to the bag, and reaches the hand with the next respawn.
        bag[ConsumableType::Grenade] += response.GrenadeDelta();
        bag[ConsumableType::Medkit] += response.MedkitDelta();
        AnnounceAmounts(ConsumableType::Medkit, 0);
        AnnounceAmounts(ConsumableType::Grenade, 0);
        co_return BattlePurchaseResponse{.GoldAmount = response.GoldAmount()};
    } catch (const std::exception& fault) {
        co_return Refuse(fault.what());
    }
}

void SingleTDMGamePlayerController::CollectDrop(const std::string& dropGuid) {
    const WeaponDropItemData* listed = roomDropController.GetWeaponDrop(dropGuid);
    if (!listed || !battleModel.PlayerSelf || battleModel.PlayerSelf->HealthModel.IsDead.Get()) return;

    const WeaponDropItemData drop = *listed;
    gateway->OnPickUpWeapon(drop.WeaponContentId, drop.WeaponSkinId, drop.Grade);
    roomDropController.RemoveDrop(drop.Guid);
}

bool SingleTDMGamePlayerController::TakeFromHand(ConsumableType type) {
    const auto item = battleModel.PlayerSelf->ConsumableItemsModel.Find(type);
    if (!item || item->Count.Get() <= 0) return false;

    --bag[type];
    AnnounceAmounts(type, -1);
    return true;
}

void SingleTDMGamePlayerController::AnnounceAmounts(ConsumableType type, int changeInHand) {
    const auto item = battleModel.PlayerSelf->ConsumableItemsModel.Find(type);
    if (item) gateway->OnConsumableItemsChanged({type, item->Count.Get() + changeInHand, bag[type]});
}

void SingleTDMGamePlayerController::RefillHand(ConsumableType type) {
    gateway->OnConsumableItemsChanged({type, std::min(bag[type], BattleRules::MaxConsumablesInHand), bag[type]});
}

}  // namespace Tavrin::Ostra::Client
