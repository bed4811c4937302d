// The one seam between whatever referees a battle and the client's battle objects: actions go in through it, and events
// come out as the streams of its model and on the event bus.
#pragma once

#include <string>
#include <vector>

#include "client/battle_model/gateway/battle_proxy_system_model.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class PlayerModelBase;

// It ends with its battle: whatever may outlive that keeps a Handle.
class BattleProxySystem : public Tracked {
public:
    explicit BattleProxySystem(BattleProxySystemModel& model) : Model(model) {}
    virtual ~BattleProxySystem() = default;

    BattleProxySystemModel& Model;
    // Raised by `Quit`; true after an abnormal end.
    Subject<bool> LeaveBattleRequested;

    virtual void Init() {}
    virtual void Deinit() { disposable.Clear(); }

    // Actions. Offline they take effect before they return: a hit may kill, and end the battle.
    virtual void UseMedKit(PlayerModelBase& playerModel) = 0;
    virtual void Hit(int attakerId, int targetId, float distance, const std::string& contentWeaponId,
                     HitZoneType hitZoneType, Vec3 hitPosition, Vec3 hitDirection) = 0;
    virtual void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) = 0;
    virtual void ShootImpact(const std::vector<ShootSync>& sync) = 0;
    virtual void Shoot() = 0;
    virtual Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) = 0;
    virtual void ThrowGrenade(Vec3 direction, Vec3 position, Quat rotation, const std::string& guid) = 0;
    virtual void StartThrowGrenade() = 0;
    virtual void DetonateGrenade(const std::string& guid) = 0;
    virtual void InPointStay(bool val) = 0;
    virtual void Respawn(PlayerModelBase& playerModel) = 0;
    virtual void CollectWeaponDrop(const std::string& guid) = 0;
    virtual void Leave() = 0;
    virtual void Quit(bool error) = 0;

    // Entries, called by the referee. Where one also publishes on the event bus, the stream comes first.
    void OnSpawnCharacters(const OnSpawnCharactersData& data) { Model.OnSpawnCharacters.Emit(data); }
    void OnChangeRoomState(const OnChangeRoomStateData& data) { Model.OnChangeRoomState.Emit(data); }
    void OnRespawn(const OnRespawnData& data) { Model.OnRespawn.Emit(data); }
    void OnHit(const OnHitData& data);
    void OnDead(const OnDeadData& data) { Model.OnDead.Emit(data); }
    void OnHeal(const OnHealData& data) { Model.OnHeal.Emit(data); }
    void OnUsingMedKits(const OnUsingMedKitsData& data) { Model.OnUsingMedKits.Emit(data); }
    void OnUpdateStatsDamage(const OnUpdateStatsData& data) { Model.OnUpdateStatsDamage.Emit(data); }
    void OnUpdateStatsKills(const OnUpdateStatsData& data) { Model.OnUpdateStatsKills.Emit(data); }
    void OnUpdateStatsDeath(const OnUpdateStatsData& data) { Model.OnUpdateStatsDeath.Emit(data); }
    void OnUpdateStatsPoints(const OnUpdateStatsData& data) { Model.OnUpdateStatsPoints.Emit(data); }
    virtual void OnBattleEnd(const OnBattleEndData& data);
    void OnBattleTimer(int secondsLeft) { Model.OnBattleTimer.Emit(secondsLeft); }
    void OnConsumableItemsChanged(const OnConsumableItemsChangedData& data) {
        Model.OnConsumableItemsChanged.Emit(data);
    }
    void OnTeamPointsChanged(const OnTeamPointsChangedData& data) { Model.OnTeamPointsChanged.Emit(data); }
    void OnBattleEvent(const std::vector<BattleEventData>& events);
    void OnConsumableCoolDownTimer(const OnConsumableCoolDownTimerData& data) {
        Model.OnConsumableCoolDownTimer.Emit(data);
    }
    void OnStartTimer(int secondsLeft) { Model.OnStartTimer.Set(secondsLeft); }
    void OnPointStatus(const OnPointStatusData& data);
    void OnDisconnected(int playerId) { Model.OnDisconnected.Emit(playerId); }
    void OnSpawnCharacter(const SpawnData& data) { Model.OnSpawnCharacter.Emit(data); }
    void OnLeave(const std::string& userId) { Model.OnLeave.Emit(userId); }
    void OnConnectionRepair(const OnConnectionRepairData& data) { Model.OnConnectionRepair.Emit(data); }
    virtual void OnThrowGrenade(const OnThrowGrenadeData& data) { Model.OnThrowGrenade.Emit(data); }
    virtual void OnDetonateGrenade(const std::string& /*guid*/) {}
    void OnStartThrowGrenade(int playerId) { Model.OnStartThrowGrenade.Emit(playerId); }
    virtual void OnSpawnPointEngaged(int /*index*/) {}
    virtual void OnWeaponDrop(const OnWeaponDropItemData& /*data*/) {}
    virtual void OnRemoveWeaponDrop(const std::string& /*dropGuid*/) {}
    virtual void OnPickUpWeapon(const std::string& /*weaponContentId*/, const std::string& /*weaponSkinId*/,
                                int /*grade*/) {}

protected:
    // Cleared by `Deinit` and when the battle ends.
    DisposableGroup disposable;
};

// The base of the drivers that settle outcomes on this device, where shots and flights need no report.
class BattleProxySystemOffline : public BattleProxySystem {
public:
    using BattleProxySystem::BattleProxySystem;

    void ShootImpact(const std::vector<ShootSync>& /*sync*/) override {}
    void Shoot() override {}
    void ThrowGrenade(Vec3 /*direction*/, Vec3 /*position*/, Quat /*rotation*/, const std::string& /*guid*/) override {}
    void DetonateGrenade(const std::string& /*guid*/) override {}
    void InPointStay(bool /*val*/) override {}
};

}  // namespace Tavrin::Ostra::Client
