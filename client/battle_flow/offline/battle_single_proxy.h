// What the offline driver asks of its referee.
#pragma once

#include <string>

#include "common/battle_wire/battle_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class PlayerModelBase;

class IBattleSingleProxy {
public:
    virtual void Respawn(const PlayerModelBase& playerModel, Vec3 position, Quat rotation) = 0;
    virtual void Hit(int attakerId, const HitSync& sync) = 0;
    virtual void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) = 0;

    // Only the local player does these.
    virtual void UseMedKit() = 0;
    virtual void StartThrowGrenade() = 0;
    virtual Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) = 0;
    virtual void CollectDrop(const std::string& dropGuid) = 0;

protected:
    ~IBattleSingleProxy() = default;
};

}  // namespace Tavrin::Ostra::Client
