// The connection to the room server. It retries a lost link without limit, lets go of it while the application is in
// the background, and sends everything that a battle has to say.
#pragma once

#include <memory>
#include <string>

#include "client/battle_net/connection/battle_net_proxy.h"
#include "client/battle_net/connection/hub_state_watcher.h"
#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

class GameHubProxy;

class GameHub final : public IGameSystem, public IBattleNetProxy, public IBattleNetPlayerSyncProxy {
public:
    Client::HubStateWatcher HubStateWatcher;
    // Each Init makes a new one, with a new peer.
    GameHubProxy& Proxy() const;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;

    // For every later connection, also after Deinit. Until then, Connect does nothing.
    void SetServer(std::string newIp, std::string newPort, std::string newHub);
    // The player's user id, which every later connection greets with, so that a crowded room server keeps the link.
    void SetLogin(std::string userId) { login = std::move(userId); }
    void Connect(bool autoretry);
    void Disconnect();
    // Starts afresh, and ends once connected, however long that takes. The next Deinit cancels it.
    Task<> ReInit();

    static bool CheckAccess() { return true; }
    // A ping that fails is cancelled: its waiter does not go on.
    Task<> SendPing();
    Task<bool> PingWithTimeout(Duration timeout);

    Task<bool> JoinBattle(std::string userId, std::string roomId, std::string modeId, std::string locationId) override;
    Task<bool> JoinBattleRuntime(std::string userId, std::string roomId) override;
    void LeaveBattle() override;
    void RuntimeReconnect(const std::string& guid, const std::vector<std::string>& playersGuid) override;
    void Respawn(Vec3 position, Quat rotation) override;
    Task<bool> CheckAwaitingRoom(std::string guid) override;
    Task<bool> CheckRoom(std::string roomId) override;
    Task<bool> ReconnectToRoom(std::string guid) override;
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) override;
    void InPointStay(bool val) override;
    Task<std::optional<RoomInfoSync>> GetRoomInfo(std::string guid) override;
    void UseMedKit() override;
    void Hit(const HitSync& sync) override;
    void GrenadeHit(int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) override;
    void ShootImpact(const std::vector<ShootSync>& sync) override;
    void Shoot() override;
    void SetWeapon(const WeaponSync& sync) override;
    void ThrowGrenade(Vec3 direction, Vec3 position, Quat rotationQuaternion, const std::string& guid) override;
    void StartThrowGrenade() override;
    void DetonateGrenade(const std::string& guid) override;
    void SpawnPointEngaged(int index) override;
    void CollcetWeaponDrop(const std::string& dropGuid) override;

    void MovementSync(const Client::MovementSync& sync) override;
    void RotationSync(const Client::RotationSync& sync) override;
    void LookSync(const Client::LookSync& sync) override;
    void SetCrouch(bool val) override;
    void Jump(bool val) override;
    void Grounded(bool val) override;
    void Reload(bool val) override;
    void IsShooting(bool val) override;
    void DisableWeapon() override;

private:
    void OnPaused(bool isPaused);
    void Reconnect();

    std::shared_ptr<GameHubProxy> proxy;
    IGameSystemLocator* gameStateMachine = nullptr;
    std::string ip;
    std::string port;
    std::string hub;
    std::string login;
    bool disconnectedByFocus = false;
    DisposableGroup disposable;
    Subscription autoRetry;
    Subscription retryTimer;
    Subscription reconnectWait;
};

}  // namespace Tavrin::Ostra::Client
