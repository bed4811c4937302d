/*
 * Resolves tutorial hits locally: it lowers the target's health, marks it dead at zero or below,
 * and then announces the hit. Purchases get an error response, and grenade hits and weapon drops
 * fail.
 */
#include "client/battle_flow/tutorial/battle_proxy_system_tutorial.h"

#include "client/battle_model/model/battle_model.h"

namespace Tavrin::Ostra::Client {

namespace {
// Practice targets start with 200 health, so values from 100 to 199 keep them at two hits.
constexpr int Damage = 130;
}

void BattleProxySystemTutorial::Hit(int attakerId, int targetId, float /*distance*/,
                                    const std::string& /*contentWeaponId*/, HitZoneType /*hitZoneType*/,
                                    Vec3 hitPosition, Vec3 /*hitDirection*/) {
    const auto target = battleModel.FindEnemy(targetId);
    if (!target) return;

    PlayerHealthModel& health = target->HealthModel;
    // Health is not clamped: 200 falls to 70, then to -60, and the announced hit carries that
    // negative number. Armour is reported but never reduced.
    health.Health.Set(health.Health.Get() - Damage);
    if (health.Health.Get() <= 0) health.IsDead.Set(true);
    OnHit({.AttackerId = attakerId,
           .TargetId = targetId,
           .Health = health.Health.Get(),
           .Armor = health.Armor.Get(),
           .HitPosition = hitPosition,
           .Damage = Damage,
           .HitZoneType = HitZoneType::Body});
}

Task<BattlePurchaseResponse> BattleProxySystemTutorial::PurchaseBattleItem(std::string /*storeItemId*/) {
    co_return BattlePurchaseResponse::CreateErrorResponse("Not applicable");
}

void BattleProxySystemTutorial::GrenadeHit(int /*attakerId*/, int /*targetId*/, float /*distance*/,
                                           Vec3 /*hitPosition*/, Vec3 /*hitDirection*/) {
    Fail("The tutorial has no grenades.");
}

void BattleProxySystemTutorial::CollectWeaponDrop(const std::string& /*guid*/) {
    Fail("The tutorial has no weapon drops.");
}

}  // namespace Tavrin::Ostra::Client
