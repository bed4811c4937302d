/*
 * Subscribes to the gateway's streams and writes what they deliver into the players and the room
 * of a battle. A spawn creates the player models, and later messages find them by id and set their
 * observable values. Where an event is also published, the model is changed first, so listeners
 * find it up to date. Messages for an unknown id are ignored, logged or treated as a failure,
 * depending on the handler. Subscriptions gather in a group that lasts from Init to Deinit.
 */
#include "client/battle_model/model/battle_model_updater.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"
#include "client/core/logging/log_system.h"

namespace Tavrin::Ostra::Client {

namespace {

std::string UnknownPlayer(int playerId) {
    return fmt::format("BattleModelUpdater: Unable to get player model with id {}.", playerId);
}

// Describe fills in the maximum health but neither the current health nor Spawned, so both are set
// here. Callers run this before adding the player to the battle, so the model is complete when it
// is added.
void EnterPlay(PlayerModelBase& player, const SpawnData& data) {
    player.HealthModel.Health.Set(data.MaxHealth);
    player.Spawned.Set(true);
    player.Describe(data);
}

}  // namespace

void BattlePlayersUpdater::Init() {
    // Binds a member function to a stream and keeps the subscription in the group. The handler
    // pointer is captured by value because the inner lambda outlives this call.
    const auto follow = [this](const auto& stream, auto handler) {
        disposable += stream.Subscribe([this, handler](const auto& data) { (this->*handler)(data); });
    };

    follow(streams.OnSpawnCharacters, &BattlePlayersUpdater::SpawnCharactersSyncHandler);
    follow(streams.OnSpawnCharacter, &BattlePlayersUpdater::SpawnCharacterSyncHandler);
    // A lost connection clears Active and leaves the player in the battle; OnConnectionRepair sets
    // it again. Removal waits for OnLeave.
    disposable += streams.OnDisconnected.Subscribe([this](int playerId) { SetActive(playerId, false); });
    follow(streams.OnLeave, &BattlePlayersUpdater::LeaveSyncHandler);
    disposable += streams.OnConnectionRepair.Subscribe(
        [this](const OnConnectionRepairData& data) { SetActive(data.EntityId, true); });
    follow(streams.OnDead, &BattlePlayersUpdater::DeadSyncHandler);
    follow(streams.OnRespawn, &BattlePlayersUpdater::RespawnSyncHandler);
    follow(streams.OnHit, &BattlePlayersUpdater::HitSyncHandler);
    follow(streams.OnHeal, &BattlePlayersUpdater::HealSyncHandler);
    follow(streams.OnUsingMedKits, &BattlePlayersUpdater::MedKitUsageSyncHandler);
    follow(streams.OnConsumableItemsChanged, &BattlePlayersUpdater::ConsumbleItemsChangedHandler);
    FollowStatistic(streams.OnUpdateStatsDamage, &PlayerStatisticsModel::Damage);
    FollowStatistic(streams.OnUpdateStatsKills, &PlayerStatisticsModel::Kills);
    FollowStatistic(streams.OnUpdateStatsDeath, &PlayerStatisticsModel::Deaths);
    // An id without a player fails here, whereas the three statistics above log it and carry on.
    disposable += streams.OnUpdateStatsPoints.Subscribe(
        [this](const OnUpdateStatsData& data) { RequirePlayer(data.EntityId)->StatisticsModel.Points.Set(data.Val); });
    disposable += streams.OnConsumableCoolDownTimer.Subscribe([](const OnConsumableCoolDownTimerData& data) {
        EventsSystem::Instance().Publish(EventsData::ConsumableCoolDown{data.Type, data.Time});
    });
}

void BattlePlayersUpdater::Deinit() {
    // Players go while the subscriptions still stand; clearing the group then stops further
    // messages from reaching the handlers.
    battleModel.RemoveAllPlayers();
    disposable.Clear();
}

// Adds the local player before the others, wherever its record stands, since a team battle needs
// its team to tell friend from enemy. With ids 4, 7, 9 and a local id of 7, the order of joining
// is 7, 4, 9.
void BattlePlayersUpdater::SpawnCharactersSyncHandler(const OnSpawnCharactersData& data) {
    const int selfId = data.SelfPlayerData.PlayerId;
    const auto own = std::ranges::find(data.SpawnData, selfId, &SpawnData::PlayerId);
    Expect(own != data.SpawnData.end(), "BattleModelUpdater: The local player is not among those spawned.");

    const auto self = std::make_shared<PlayerSelfModel>(metaPackage, data.SelfPlayerData.Consumables);
    // Describe sets Team, so this must come before the player is added and sides are compared.
    EnterPlay(*self, *own);
    battleModel.AddPlayerSelf(self);

    for (const SpawnData& record : data.SpawnData) {
        if (record.PlayerId == selfId) continue;
        const auto other = std::make_shared<ReplicantPlayerModel>();
        EnterPlay(*other, record);
        battleModel.AddPlayerOther(other);
    }
}

// One who joins late comes into play with the first respawn.
void BattlePlayersUpdater::SpawnCharacterSyncHandler(const SpawnData& data) {
    const auto other = std::make_shared<ReplicantPlayerModel>();
    // Marked dead and with Spawned left unset, the player waits for RespawnSyncHandler, which
    // fills its health, clears IsDead and sets Spawned.
    other->HealthModel.IsDead.Set(true);
    other->Describe(data);
    battleModel.AddPlayerOther(other);
}

void BattlePlayersUpdater::LeaveSyncHandler(const std::string& userId) {
    const auto found =
        std::ranges::find(battleModel.Players, userId, [](const auto& entry) { return entry.Value->UserId; });
    // An unknown user is ignored, and so is the local player, whose model stays until Deinit.
    if (found == battleModel.Players.end() || found->Value->IsSelf) return;

    // The copy keeps the model alive while RemovePlayer takes its entry out of the battle; found
    // must not be used after that.
    const std::shared_ptr<PlayerModelBase> player = found->Value;
    player->Deinit();
    player->ForceDeinit();
    battleModel.RemovePlayer(player);
}

void BattlePlayersUpdater::DeadSyncHandler(const OnDeadData& data) {
    // The victim must be known, but the killer's id is passed on without a lookup.
    const auto player = RequirePlayer(data.EntityId);
    player->HealthModel.Health.Set(0);
    player->HealthModel.IsDead.Set(true);
    EventsSystem::Instance().Publish(EventsData::PlayerDeadEvent{.AttackerId = data.KillerId,
                                                                 .WeaponContentd = data.WeaponContentId,
                                                                 .WeaponGrade = data.WeaponGrade,
                                                                 .VictimId = data.EntityId,
                                                                 .HitPoint = data.HitPoint,
                                                                 .HitDirection = data.HitDirection});
}

void BattlePlayersUpdater::RespawnSyncHandler(const OnRespawnData& data) {
    const auto player = RequirePlayer(data.EntityId);
    PlayerHealthModel& health = player->HealthModel;
    // A request that was repeated may be answered twice; the second answer must not disarm a living player.
    if (player->IsSelf && !health.IsDead.Get()) {
        // The request still counts as answered, so the flag is cleared although health, weapons
        // and position stay as they are.
        health.TryRespaw = false;
        return;
    }

    // Health and armour are refilled from the maxima stored at spawn. Without armour the value is
    // 0, not MaxArmor, which Describe sets to 1 in that case.
    health.Health.Set(health.MaxHealth.Get());
    health.Armor.Set(health.HaveArmor.Get() ? health.MaxArmor.Get() : 0);
    health.IsDead.Set(false);
    if (player->IsSelf) {
        health.TryRespaw = false;
        // Weapons are replaced for the local player alone; the others keep the models they had
        // before dying.
        player->ReplaceWeapons(data.PlayerWeapons);
        // Medkits gives null when the player carries none. Otherwise a use cut short by death must
        // not go on showing after the respawn.
        if (const auto medkits = battleModel.PlayerSelf->ConsumableItemsModel.Medkits()) {
            medkits->IsUsingVisually.Set(false);
        }
    }
    player->Spawned.Set(true);
    EventsSystem::Instance().Publish(EventsData::PlayerRespawnEvent{data.EntityId, data.Position, data.Rotation});
}

// Health and armour arrive as resulting values, not as amounts to subtract, so a repeated message
// does no further harm. Reaching 0 here does not set IsDead; that is left to DeadSyncHandler.
void BattlePlayersUpdater::HitSyncHandler(const OnHitData& data) {
    const auto target = battleModel.FindPlayer(data.TargetId);
    if (!target) return;
    target->HealthModel.Health.Set(data.Health);
    target->HealthModel.Armor.Set(data.Armor);
}

void BattlePlayersUpdater::HealSyncHandler(const OnHealData& data) {
    if (const auto player = battleModel.FindPlayer(data.EntityId)) player->HealthModel.Health.Set(data.Health);
}

void BattlePlayersUpdater::MedKitUsageSyncHandler(const OnUsingMedKitsData& data) {
    // Healing by another player is dropped without an event, but an unknown id still fails.
    if (RequirePlayer(data.EntityId)->IsSelf) EventsSystem::Instance().Publish(EventsData::HealingUsageEvent{data.Val});
}

void BattlePlayersUpdater::ConsumbleItemsChangedHandler(const OnConsumableItemsChangedData& data) {
    // Null before the local player has joined, or when it carries no item of that type; the
    // message is then ignored.
    const auto item = battleModel.PlayerSelf ? battleModel.PlayerSelf->ConsumableItemsModel.Find(data.Type) : nullptr;
    if (!item) return;
    item->Count.Set(data.AmountInHand);
    item->AmountInBag.Set(data.AmountInBag);
}

void BattlePlayersUpdater::SetActive(int playerId, bool isActive) {
    if (const auto player = battleModel.FindPlayer(playerId)) player->Active.Set(isActive);
}

// One subscription serves any integer statistic, chosen by a pointer to member. The new value
// replaces the old: after 3, a message with 5 gives 5, not 8.
void BattlePlayersUpdater::FollowStatistic(const Subject<OnUpdateStatsData>& stream, Statistic statistic) {
    disposable += stream.Subscribe([this, statistic](const OnUpdateStatsData& data) {
        if (const auto player = battleModel.FindPlayer(data.EntityId)) {
            (player->StatisticsModel.*statistic).Set(data.Val);
        } else {
            LogSystem::Instance().Log(UnknownPlayer(data.EntityId));
        }
    });
}

// For messages that make no sense without their player: the result is not null, because an unknown
// id ends in Fail.
std::shared_ptr<PlayerModelBase> BattlePlayersUpdater::RequirePlayer(int playerId) const {
    auto player = battleModel.FindPlayer(playerId);
    if (!player) Fail(UnknownPlayer(playerId));
    return player;
}

void BattleRoomUpdater::Init() {
    disposable += streams.OnBattleTimer.Subscribe([this](int secondsLeft) { room.Timeleft.Set(secondsLeft); });
    disposable +=
        streams.OnChangeRoomState.Subscribe([this](const OnChangeRoomStateData& data) { room.State.Set(data.State); });
    disposable += streams.OnBattleEnd.Subscribe([this](const OnBattleEndData& data) {
        // The winner is stored before the flag is raised, so whoever reacts to HasBattleFinished
        // can read it.
        room.TeamVictory = data.VictoryTeam;
        room.HasBattleFinished.Set(true);
    });
}

void BattleModelUpdater::Init() {
    battlePlayersUpdater.Init();
    battleRoomUpdater.Init();
}

void BattleModelUpdater::Deinit() {
    battlePlayersUpdater.Deinit();
    battleRoomUpdater.Deinit();
}

}  // namespace Tavrin::Ostra::Client
