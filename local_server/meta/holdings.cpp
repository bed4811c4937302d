#include "local_server/meta/holdings.h"

#include <algorithm>
#include <utility>

#include "local_server/accounts/secrets.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

WeaponType TypeOf(const Call& call, const std::string& contentId) {
    return call.Content.Get<WeaponContentDataCollection>().GetValue(contentId).weaponType;
}

}  // namespace

std::string StandardSkin(const Call& call, const std::string& weaponContentId) {
    const auto skins = call.Content.Get<WeaponSkinContentDataCollection>().GetSkinsForWeapon(weaponContentId);
    return skins.empty() ? std::string() : skins.front()->_id;
}

MetaModelResponse::Weapon* HeldWeapon(const UserCall& call, const std::string& contentId) {
    return FindBy(call.Model.arsenal.weapons, contentId, &MetaModelResponse::Weapon::contentId);
}

MetaModelResponse::Weapon& AddWeapon(const UserCall& call, const std::string& contentId) {
    MetaModelResponse::Weapon& weapon = call.Model.arsenal.weapons.emplace_back();
    weapon._id = NewId();
    weapon.contentId = contentId;
    // The standard skin comes with the weapon, so that there is always one to wear and to go back to.
    if (const std::string standard = StandardSkin(call, contentId); !standard.empty()) {
        weapon.availableSkins.push_back(standard);
        weapon.currentSkinId = standard;
    }
    return weapon;
}

void RequireUnlocked(const UserCall& call, const WeaponContentDataDocument& weapon) {
    Require(weapon.enabled && call.Model.level >= weapon.requiredLevelIndex, "The weapon is locked");
}

std::string Equip(const UserCall& call, const std::string& contentId) {
    std::vector<std::string>& equipped = call.Model.arsenal.equippedWeapons;
    std::string* sameType = FindBy(equipped, TypeOf(call, contentId), [&](const auto& id) { return TypeOf(call, id); });
    return std::exchange(sameType ? *sameType : equipped.emplace_back(), contentId);
}

std::string EquipFirst(const UserCall& call, const std::string& contentId) {
    std::string replaced = Equip(call, contentId);
    std::vector<std::string>& equipped = call.Model.arsenal.equippedWeapons;
    const auto chosen = std::ranges::find(equipped, contentId);
    std::rotate(equipped.begin(), chosen, std::next(chosen));
    return replaced;
}

bool FitsSlot(const Call& call, WeaponSlotType slot, const std::string& contentId) {
    return Contains(call.Content.MetaSettings().slotAllowenceMap.ValueOr(slot, {}), TypeOf(call, contentId));
}

MetaModelResponse::Consumable& HeldConsumable(const UserCall& call, const std::string& contentId) {
    auto& consumables = call.Model.arsenal.consumables;
    auto* held = FindBy(consumables, contentId, &MetaModelResponse::Consumable::contentId);
    return held ? *held : consumables.emplace_back(contentId, 0);
}

bool OwnsColor(const UserCall& call, const std::string& itemId, int colorIndex) {
    return std::ranges::any_of(call.Model.customization.availableOutfitColors, [&](const auto& color) {
        return color.contentId == itemId && color.colorIndex == colorIndex;
    });
}

const BoosterContentDataDocument* ActiveBooster(const UserCall& call) {
    const auto& booster = call.Model.simpleBooster;
    if (!booster || call.Now >= booster->endTime) return nullptr;
    return call.Content.Get<BoosterContentDataCollection>().TryGetValue(booster->contentId);
}

void SpendAdvert(const UserCall& call) {
    Require(call.User.unspentAdverts > 0, "Watch an advert first", Status::Unpaid);
    --call.User.unspentAdverts;
}

}  // namespace Tavrin::Ostra::LocalServer
