// The gateway of the tutorial: any two hits fell a practice target, and nothing else counts.
#pragma once

#include "client/battle_model/gateway/battle_proxy_system.h"

namespace Tavrin::Ostra::Client {

class BattleModel;

class BattleProxySystemTutorial final : public BattleProxySystemOffline {
public:
    BattleProxySystemTutorial(BattleProxySystemModel& model, const BattleModel& battleModel)
        : BattleProxySystemOffline(model), battleModel(battleModel) {}

    void Hit(int attakerId, int targetId, float distance, const std::string& contentWeaponId, HitZoneType hitZoneType,
             Vec3 hitPosition, Vec3 hitDirection) override;
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) override;

    // The tutorial has no control for these two, so they throw.
    void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) override;
    void CollectWeaponDrop(const std::string& guid) override;

    void UseMedKit(PlayerModelBase& /*playerModel*/) override {}
    void StartThrowGrenade() override {}
    void Respawn(PlayerModelBase& /*playerModel*/) override {}
    void Leave() override {}
    void Quit(bool /*error*/) override {}

private:
    const BattleModel& battleModel;
};

}  // namespace Tavrin::Ostra::Client
