/*
 * Derives whether a weapon fires from its trigger, block and ammunition, and creates the state
 * that suits a weapon type.
 */
#include "client/battle_model/model/player_dynamic_weapon_model.h"

namespace Tavrin::Ostra::Client {

void PlayerDynamicWeaponModel::Init() {
    following = Merge(ShootProp, AmmoInBarrelNow, BlockShooting).Subscribe([this] {
        // Recomputed when a source changes: with the trigger held and 0 rounds it is false, and
        // SetAmmo(30, 90) makes it true without a new press.
        shooting.Set(ShootProp.Get() && !BlockShooting.Get() && IsLoaded());
    });
}

void PlayerDynamicWeaponModel::SetAmmo(int ammoInBarrel, int cartridgeIsLeft) {
    AmmoInBarrelNow.Set(ammoInBarrel);
    CartridgeIsLeft.Set(cartridgeIsLeft);
}

std::shared_ptr<PlayerDynamicWeaponModel> PlayerDynamicWeaponModelCreator::CreatePlayerDynamicWeaponModel(
    WeaponType weaponType) {
    if (weaponType == WeaponType::HardMelee) return std::make_shared<PlayerDynamicWeaponModelMelee>();
    return std::make_shared<PlayerDynamicWeaponModel>();
}

}  // namespace Tavrin::Ostra::Client
