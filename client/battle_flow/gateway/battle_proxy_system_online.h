// The gateway of an online battle: sends the local player's actions to the room, shows what only the room knows of,
// and brings the battle up to date after a lost connection.
#pragma once

#include <map>

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/gateway/battle_proxy_system_online_model.h"
#include "client/battle_net/connection/battle_net_proxy.h"

namespace Tavrin::Ostra::Client {

// Declarations are enough here, because the header uses these types by reference or inside a
// Handle; the source file includes what it needs.
class BattleCameraController;
class BattleMatchController;
class BattleModel;
class DropItemsFactory;
class GrenadeView;
struct GameClientOnSyncReconnectionResponse;

// Methods named for an action mostly send it to the room, while those starting with On receive
// what the room reports. Of the latter, the overrides change views, spawn points or the inventory,
// and the inline ones just emit on Model. Call Init before the battle starts; Quit calls Deinit
// itself.
class BattleProxySystemOnline final : public BattleProxySystem {
public:
    BattleProxySystemOnline(IBattleNetProxy& battleNetProxy, BattleModel& battleModel,
                            const BattleMatchController& battleMatchController,
                            BattleCameraController& battleCameraController, BattleProxySystemOnlineModel& model,
                            DropItemsFactory& dropItemsFactory);

    // Typed access to the model that is also handed to the base class. Its subjects are where the
    // replication events below come out.
    BattleProxySystemOnlineModel& Model;
    // Emit to ask for a fresh hub setup. GameHubBinder listens and acts on it just while the
    // status is Connected, so a request made during an outage has no effect.
    Subject<> ReinitNet;

    void Init() override;
    void Deinit() override;

    // A reconnection wins over a join of a running battle.
    Task<bool> JoinBattle(const std::string& userId, const std::string& roomId, const std::string& modeId,
                          const std::string& locationId, bool reconnection, bool isRuntime);
    Task<bool> CheckAwaitingRoom(const std::string& userId) { return battleNetProxy.CheckAwaitingRoom(userId); }
    // Discards the result. A caller that must know whether it worked should use JoinBattle with
    // reconnection set.
    void ReconnectionToRoom(const std::string& userId) { battleNetProxy.ReconnectToRoom(userId); }

    // Waits behind the error window for the room's snapshot, at most for the time that the battle has left.
    void ConnectionLost();
    void ConnectionLostForceQuit();
    // Ends the wait that ConnectionLost began, whether or not each entry could be applied.
    void SyncReconnection(const GameClientOnSyncReconnectionResponse& syncData);

    // The model is ignored because the room is asked on behalf of the local player.
    void UseMedKit(PlayerModelBase& /*playerModel*/) override { battleNetProxy.UseMedKit(); }
    void Hit(int attakerId, int targetId, float distance, const std::string& contentWeaponId, HitZoneType hitZoneType,
             Vec3 hitPosition, Vec3 hitDirection) override;
    void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) override;
    void ShootImpact(const std::vector<ShootSync>& sync) override { battleNetProxy.ShootImpact(sync); }
    void Shoot() override { battleNetProxy.Shoot(); }
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) override;
    void ThrowGrenade(Vec3 direction, Vec3 position, Quat rotation, const std::string& guid) override;
    void StartThrowGrenade() override { battleNetProxy.StartThrowGrenade(); }
    void DetonateGrenade(const std::string& guid) override { battleNetProxy.DetonateGrenade(guid); }
    void InPointStay(bool val) override;
    // Asks again and again, each time for another point, until the room has placed the player.
    void Respawn(PlayerModelBase& playerModel) override;
    void CollectWeaponDrop(const std::string& guid) override { battleNetProxy.CollcetWeaponDrop(guid); }
    void Leave() override;
    // The flag goes to the listeners of LeaveBattleRequested: false for a departure by choice,
    // true when the connection or the room ended it.
    void Quit(bool error) override;

    // Extends the base handling with a pooled view that lives until OnDetonateGrenade or
    // DiscardGrenades takes it.
    void OnThrowGrenade(const OnThrowGrenadeData& data) override;
    void OnDetonateGrenade(const std::string& guid) override;
    void OnSpawnPointEngaged(int index) override;
    // Also called by SyncDrops for drops that appeared during an outage, so it must not rely on
    // being reached from a live event.
    void OnWeaponDrop(const OnWeaponDropItemData& data) override;
    void OnRemoveWeaponDrop(const std::string& dropGuid) override;
    void OnPickUpWeapon(const std::string& weaponContentId, const std::string& weaponSkinId, int grade) override;

    // Movement, rotation and look arrive as lists, so one event can carry samples of several
    // players. SyncOtherPlayer also uses this path, with a list of one.
    void OnUpdateMovement(const std::vector<MovementSync>& samples) { Model.OnUpdateMovement.Emit(samples); }
    void OnUpdateRotation(const std::vector<RotationSync>& samples) { Model.OnUpdateRotation.Emit(samples); }
    void OnUpdateLook(const std::vector<LookSync>& samples) { Model.OnUpdateLook.Emit(samples); }
    void OnShootImpact(const OnShootImpactData& data) { Model.OnShootImpact.Emit(data); }
    void OnShoot(int playerId) { Model.OnShoot.Emit(playerId); }
    void OnSetWeapon(const OnSetWeaponData& data) { Model.OnSetWeapon.Emit(data); }
    void OnSetCrouch(const OnSetCrouchData& data) { Model.OnSetCrouch.Emit(data); }
    void OnJump(const OnJumpData& data) { Model.OnJump.Emit(data); }
    void OnGrounded(const OnGroundedData& data) { Model.OnGrounded.Emit(data); }
    void OnReloading(const OnReloadingData& data) { Model.OnReloading.Emit(data); }
    void OnIsShooting(const IsShootingData& data) { Model.OnIsShooting.Emit(data); }
    void OnDisableWeapon(int playerId) { Model.OnDisableWeapon.Emit(playerId); }
    void OnRejectReconnection();
    // Static because it needs nothing of the gateway: it publishes the jump on the global event
    // system.
    static void JumpReactionHandler(const OnJumpData& syncData);

private:
    // Sends one respawn request; Respawn adds the repetition.
    void Spawn(const PlayerModelBase& playerModel);
    void SyncOtherPlayer(PlayerModelBase& player, const ReconnectionData& entry);
    void SyncSelf(const ReconnectionData& entry, const std::vector<PlayerWeapon>& weapons);
    void SyncDrops(const std::vector<WeaponDropItemData>& drops);
    // Shared by ConnectionLost and Deinit, and harmless when no grenade is flying.
    void DiscardGrenades();

    IBattleNetProxy& battleNetProxy;
    BattleModel& battleModel;
    const BattleMatchController& battleMatchController;
    BattleCameraController& battleCameraController;
    DropItemsFactory& dropItemsFactory;
    // The other players' grenades, while they fly.
    std::map<std::string, Handle<GrenadeView>> grenadeViews;
    // The last value given to InPointStay, kept for repeating it after a reconnection.
    bool isInPoint = false;
    // Ends by itself after the first Battle state.
    Subscription joinReport;
    // Replaced by each call of Respawn, and ends by itself once the wait is over.
    Subscription respawnRetry;
    // Set by ConnectionLost, and disposed of by SyncReconnection or Deinit, whichever comes first.
    Subscription autoQuitInDisconnected;
};

}  // namespace Tavrin::Ostra::Client
