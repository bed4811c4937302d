/*
 * Lets the user buy a skin for a weapon and put it on, checking the rule on the client before the
 * server is asked. Ownership is kept per weapon, in its AvailableSkins, so both rules first need
 * the weapon in the user's arsenal. SetWeaponSkin and BuyWeaponSkin turn the ids into documents,
 * ask the matching Can method, and either send the request or return Refuse with both ids in the
 * text.
 */
#include "client/meta_features/arsenal/weapon_skin_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(WeaponSkinSystem);

namespace {

bool Owns(const WeaponModel& weapon, const WeaponSkinContentDataDocument& skin) {
    return std::ranges::find(weapon.AvailableSkins, skin._id) != weapon.AvailableSkins.end();
}

}  // namespace

void WeaponSkinSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
}

bool WeaponSkinSystem::CanSetWeaponSkin(const WeaponContentDataDocument& weaponContent,
                                        const WeaponSkinContentDataDocument& skinContent) const {
    const auto weapon = metaModel->ArsenalModel.GetWeapon(weaponContent._id);
    // The weapon is null when the user does not have it, so it is tested before Owns reads through
    // it.
    return weapon && Owns(*weapon, skinContent);
}

bool WeaponSkinSystem::CanBuyWeaponSkin(const WeaponContentDataDocument& weaponContent,
                                        const WeaponSkinContentDataDocument& skinContent) const {
    const auto weapon = metaModel->ArsenalModel.GetWeapon(weaponContent._id);
    // This and CanSetWeaponSkin are never both true for the same model: an owned skin can be set,
    // and only one not yet owned can be bought.
    return weapon && !Owns(*weapon, skinContent) && IsEnoughMoneyToBuy(skinContent);
}

bool WeaponSkinSystem::IsEnoughMoneyToBuy(const WeaponSkinContentDataDocument& skinContent) const {
    // Looks at the price alone, so it can be true for a skin that is already owned.
    return CanAffordStoreItem(*metaModel, skinContent.storeItemLink);
}

Task<MetaUniversalResponse> WeaponSkinSystem::SetWeaponSkin(const std::string& weaponContentId,
                                                            const std::string& weaponSkinContentId) {
    const auto& weapon = GetContent<WeaponContentDataCollection>().GetValue(weaponContentId);
    const auto& skin = GetContent<WeaponSkinContentDataCollection>().GetValue(weaponSkinContentId);
    if (CanSetWeaponSkin(weapon, skin)) return metaSystem->SetWeaponSkin(weaponContentId, weaponSkinContentId);
    return Refuse("Can't set weapon skin: weaponCID = " + weaponContentId + ", skinCID = " + weaponSkinContentId + ".");
}

Task<MetaUniversalResponse> WeaponSkinSystem::BuyWeaponSkin(const std::string& weaponContentId,
                                                            const std::string& weaponSkinContentId) {
    const auto& weapon = GetContent<WeaponContentDataCollection>().GetValue(weaponContentId);
    const auto& skin = GetContent<WeaponSkinContentDataCollection>().GetValue(weaponSkinContentId);
    // The purchase is made by the skin's store item link; the weapon serves only the check and the
    // refusal text.
    if (CanBuyWeaponSkin(weapon, skin)) return metaSystem->SoftPurchase(skin.storeItemLink);
    return Refuse("Can't buy weapon skin: weaponCID = " + weaponContentId + ", skinCID = " + weaponSkinContentId + ".");
}

}  // namespace Tavrin::Ostra::Client
