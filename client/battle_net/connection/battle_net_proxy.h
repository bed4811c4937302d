// What a battle asks of its room. A request never throws: it gives false, nothing or a refusal when it fails. The other
// calls are sent and forgotten.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/battle_wire/battle_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

// Declares what the game may say to its room, split in two: IBattleNetProxy carries joins,
// purchases, hits and grenades, and IBattleNetPlayerSyncProxy the character's movement, look and
// weapon state. Methods that return a Task wait for an answer, while the void ones leave the
// caller no way to learn whether the message arrived. SetWeapon stands in both with the same
// signature, so a class that implements both serves them with a single override.
class IBattleNetProxy {
public:
    // A false answer and a failed request look the same to the caller, here and in the other
    // Task<bool> calls.
    virtual Task<bool> JoinBattle(std::string userId, std::string roomId, std::string modeId,
                                  std::string locationId) = 0;
    virtual Task<bool> JoinBattleRuntime(std::string userId, std::string roomId) = 0;
    virtual void LeaveBattle() = 0;
    virtual void RuntimeReconnect(const std::string& guid, const std::vector<std::string>& playersGuid) = 0;
    virtual void Respawn(Vec3 position, Quat rotation) = 0;
    virtual Task<bool> CheckAwaitingRoom(std::string guid) = 0;
    virtual Task<bool> CheckRoom(std::string roomId) = 0;
    virtual Task<bool> ReconnectToRoom(std::string guid) = 0;
    // A failure also comes back as a response, so the caller must look inside it and not take its
    // arrival for a purchase.
    virtual Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) = 0;
    virtual void InPointStay(bool val) = 0;
    // An empty optional means that the information could not be had, not that the room is gone.
    virtual Task<std::optional<RoomInfoSync>> GetRoomInfo(std::string guid) = 0;
    virtual void UseMedKit() = 0;
    virtual void Hit(const HitSync& sync) = 0;
    virtual void GrenadeHit(int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) = 0;
    virtual void ShootImpact(const std::vector<ShootSync>& sync) = 0;
    virtual void Shoot() = 0;
    virtual void SetWeapon(const WeaponSync& sync) = 0;
    virtual void ThrowGrenade(Vec3 direction, Vec3 position, Quat rotationQuaternion, const std::string& guid) = 0;
    virtual void StartThrowGrenade() = 0;
    virtual void DetonateGrenade(const std::string& guid) = 0;
    virtual void SpawnPointEngaged(int index) = 0;
    virtual void CollcetWeaponDrop(const std::string& dropGuid) = 0;

protected:
    // Protected and not virtual: outside code cannot delete an object through this interface, so
    // its owner must hold it by another type.
    ~IBattleNetProxy() = default;
};

// The local character's state, for the room to pass on.
class IBattleNetPlayerSyncProxy {
public:
    virtual void MovementSync(const Client::MovementSync& sync) = 0;
    virtual void RotationSync(const Client::RotationSync& sync) = 0;
    virtual void LookSync(const Client::LookSync& sync) = 0;
    virtual void SetWeapon(const WeaponSync& sync) = 0;
    virtual void SetCrouch(bool val) = 0;
    virtual void Jump(bool val) = 0;
    virtual void Grounded(bool val) = 0;
    virtual void Reload(bool val) = 0;
    virtual void IsShooting(bool val) = 0;
    virtual void DisableWeapon() = 0;

protected:
    ~IBattleNetPlayerSyncProxy() = default;
};

}  // namespace Tavrin::Ostra::Client
