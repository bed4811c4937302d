// Turns the gateway's streams into changes of the battle model, and announces deaths and respawns on the event bus.
#pragma once

#include <memory>

#include "client/battle_model/gateway/battle_proxy_system_model.h"
#include "client/battle_model/model/battle_model.h"

namespace Tavrin::Ostra::Client {

// Keeps the players of a battle in step with the streams. The streams and the battle model are
// held by reference and must outlive this object, and its subscriptions capture this, so it must
// stay at the same address while they live.
class BattlePlayersUpdater {
public:
    BattlePlayersUpdater(const BattleProxySystemModel& streams, BattleModel& battleModel,
                         std::shared_ptr<MetaPackage> metaPackage)
        : streams(streams), battleModel(battleModel), metaPackage(std::move(metaPackage)) {}

    // Adds to the group without clearing it, so a second call without Deinit between would handle
    // each message twice.
    void Init();
    // Removes every player.
    void Deinit();

private:
    using Statistic = ObservableValue<int> PlayerStatisticsModel::*;

    void SpawnCharactersSyncHandler(const OnSpawnCharactersData& data);
    void SpawnCharacterSyncHandler(const SpawnData& data);
    void LeaveSyncHandler(const std::string& userId);
    void DeadSyncHandler(const OnDeadData& data);
    void RespawnSyncHandler(const OnRespawnData& data);
    void HitSyncHandler(const OnHitData& data);
    void HealSyncHandler(const OnHealData& data);
    void MedKitUsageSyncHandler(const OnUsingMedKitsData& data);
    void ConsumbleItemsChangedHandler(const OnConsumableItemsChangedData& data);
    void SetActive(int playerId, bool isActive);
    void FollowStatistic(const Subject<OnUpdateStatsData>& stream, Statistic statistic);
    // Fails for an unknown id; handlers that tolerate one call FindPlayer instead.
    std::shared_ptr<PlayerModelBase> RequirePlayer(int playerId) const;

    const BattleProxySystemModel& streams;
    BattleModel& battleModel;
    // Handed to the local player's model when the first spawn message creates it.
    std::shared_ptr<MetaPackage> metaPackage;
    DisposableGroup disposable;
};

// Carries the timer, the state and the result into the room. Deinit ends the updates but leaves
// the last values standing.
class BattleRoomUpdater {
public:
    BattleRoomUpdater(const BattleProxySystemModel& streams, RoomModel& room) : streams(streams), room(room) {}

    void Init();
    void Deinit() { disposable.Clear(); }

private:
    const BattleProxySystemModel& streams;
    RoomModel& room;
    DisposableGroup disposable;
};

// Runs both updaters as one. The room belongs to the battle model passed in, so that one object
// must outlive them both.
class BattleModelUpdater {
public:
    BattleModelUpdater(const BattleProxySystemModel& streams, BattleModel& battleModel,
                       std::shared_ptr<MetaPackage> metaPackage)
        : battlePlayersUpdater(streams, battleModel, std::move(metaPackage)),
          battleRoomUpdater(streams, battleModel.Room) {}

    void Init();
    void Deinit();

private:
    BattlePlayersUpdater battlePlayersUpdater;
    BattleRoomUpdater battleRoomUpdater;
};

}  // namespace Tavrin::Ostra::Client
