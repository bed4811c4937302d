/*
 * Builds the weapon lists behind the arsenal's store, answers what can be done with a weapon, and
 * sends the buy, rent and equip requests. The constructor picks the weapon in focus; a successful
 * ApplyWeapon later moves that focus and emits FocusChanged. The list comes from the content
 * joined with the player's arsenal model, while the questions about owning, renting and buying go
 * to WeaponSystem. The three request coroutines hold a busy guard until they finish.
 * CreateWeaponPreview is a free function, so the upgrade window makes its preview by the same
 * path.
 */
#include "client/ui_store/arsenal/ui_arsenal_store_window_model.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/resource_rotator.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/ui_shared/rewards/ui_reward_window.h"

namespace Tavrin::Ostra::Client {

UIArsenalStoreWindowModel::UIArsenalStoreWindowModel(IGameSystemLocator& locator, WeaponType weaponType, bool hint)
    : GameSystemLocator(locator),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      Hint(hint),
      weaponSystem(locator.GetSystem<WeaponSystem>()),
      resourceRotator(locator.GetSystem<ResourceRotator>()),
      advertSystem(locator.GetSystem<AdvertSystem>()),
      weaponSkinBakeSystem(locator.GetSystem<WeaponSkinBakeSystem>()) {
    // Three sources are tried in turn, the later ones just when the earlier gave null. The list is
    // built from content, so its front entry can be a weapon the player does not own.
    std::shared_ptr<WeaponModel> instance = GetEquippedWeaponByType(weaponType);
    if (!instance) instance = GetSafeWeaponByType(weaponType);
    if (instance) {
        UIWeaponModelFocus = std::make_shared<UIWeaponModel>(instance, instance->Content());
    } else if (auto all = GetAllWeaponsWithType(weaponType); !all.empty()) {
        UIWeaponModelFocus = all.front();
    }
    // The focus is still null here when no instance was found and the type has no enabled weapon
    // in the content.
    Expect(UIWeaponModelFocus != nullptr, "The store is opened for a type of weapon that the content has.");
}

std::vector<std::shared_ptr<UIWeaponModel>> UIArsenalStoreWindowModel::GetAllWeaponsWithType(WeaponType type) const {
    std::vector<std::pair<std::pair<int, std::size_t>, std::shared_ptr<UIWeaponModel>>> ordered;
    for (const WeaponContentDataDocument& content : GetContent<WeaponContentDataCollection>().GetValues()) {
        if (content.weaponType != type || !content.enabled) continue;
        // The sort key is the pair of sorting order and position in the list so far. Weapons with
        // orders 5, 2, 5 get the keys (5,0), (2,1), (5,2) and come out as second, first, third.
        ordered.push_back({{content.sortingOrder, ordered.size()},
                           std::make_shared<UIWeaponModel>(MetaModel.ArsenalModel.GetWeapon(content._id), content)});
    }
    // Equal orders keep the content's order, so that the list does not reshuffle between openings.
    std::ranges::sort(ordered, {}, [](const auto& entry) { return entry.first; });
    std::vector<std::shared_ptr<UIWeaponModel>> list;
    for (auto& entry : ordered) list.push_back(std::move(entry.second));
    return list;
}

std::shared_ptr<WeaponModel> UIArsenalStoreWindowModel::GetEquippedWeaponByType(WeaponType type) const {
    for (const auto& weapon : weaponSystem.GetEquippedWeapons()) {
        if (weapon->Content().weaponType == type) return weapon;
    }
    return nullptr;
}

std::shared_ptr<WeaponModel> UIArsenalStoreWindowModel::GetSafeWeaponByType(WeaponType type) const {
    return weaponSystem.GetWeaponByType(type);
}

std::vector<WeaponType> UIArsenalStoreWindowModel::GetAllWeaponCategories() {
    using enum WeaponType;
    // The arsenal window attaches one slot view per entry, under a name made from the type, so a
    // type added here also needs its slot in that layout.
    return {SMG, AR, Rifle, MG, ShGun, SR, Pistol, LightMelee};
}

bool UIArsenalStoreWindowModel::IsWeaponEquipped(const WeaponModel& weapon) const {
    return MetaModel.ArsenalModel.EquippedWeapons.Contains(weapon.ContentId);
}

bool UIArsenalStoreWindowModel::IsWeaponRented(const UIWeaponModel& weapon) const {
    return weaponSystem.IsOwned(weapon.contentPart) && weaponSystem.GetRent(weapon.contentPart._id) != nullptr;
}

bool UIArsenalStoreWindowModel::IsWeaponOnwed(const UIWeaponModel& weapon) const {
    // True for a rented weapon as well, since IsWeaponRented requires the same ownership.
    return weaponSystem.IsOwned(weapon.contentPart);
}

bool UIArsenalStoreWindowModel::CanEquipWeapon(const UIWeaponModel& weapon) const {
    return weaponSystem.CanEquip(weapon.contentPart);
}

bool UIArsenalStoreWindowModel::CanBuyWeapon(const UIWeaponModel& weapon) const {
    return weaponSystem.CanBuy(weapon.contentPart);
}

bool UIArsenalStoreWindowModel::CanRentWeapon(const UIWeaponModel& weapon) const {
    return weaponSystem.CanRent(weapon.contentPart);
}

bool UIArsenalStoreWindowModel::IsRentCooled(const UIWeaponModel& weapon) const {
    return weaponSystem.IsRentCooled(weapon.contentPart);
}

std::int64_t UIArsenalStoreWindowModel::GetRentCooldownTime(const UIWeaponModel& weapon) const {
    return weaponSystem.GetRentCooldownTime(weapon.contentPart);
}

// The pointer is taken by value, so the coroutine keeps the weapon alive while it is suspended.
Task<> UIArsenalStoreWindowModel::BuyWeapon(std::shared_ptr<UIWeaponModel> weapon) {
    const auto busy = Busy();
    TellNotThrough(co_await weaponSystem.BuyWeapon(weapon->contentPart));
}

Task<bool> UIArsenalStoreWindowModel::ApplyWeapon(std::shared_ptr<UIWeaponModel> weapon) {
    // An owned weapon that CanEquipWeapon refuses is taken as equipped already, and no request is
    // sent; everything else goes through EquipWeapon.
    const auto busy = Busy();
    // A rent is equipped by the server already.
    const bool equipped = IsWeaponOnwed(*weapon) && !CanEquipWeapon(*weapon)
                              ? true
                              : co_await weaponSystem.EquipWeapon(weapon->contentPart);
    if (!equipped) co_return false;
    // The focus is set before the signal, so a subscriber that reads it in its handler sees the
    // new weapon. A failed equip has returned above and leaves the focus as it was.
    UIWeaponModelFocus = weapon;
    FocusChanged.Emit();
    co_return true;
}

Task<> UIArsenalStoreWindowModel::RentWeapon(std::shared_ptr<UIWeaponModel> weapon) {
    const auto busy = Busy();
    const MetaUniversalResponse response = co_await weaponSystem.RentWeapon(weapon->contentPart);
    TellNotThrough(response);
    if (response.Success()) UISystem::Instance().Open<UIRewardWindow>(response.reward, MetaModel);
}

Task<bool> UIArsenalStoreWindowModel::ShowAdvert() {
    return advertSystem.ShowCommonAdvert(AdvertSystem::GenerateViewId(), true);
}

std::shared_ptr<RotatorControl> UIArsenalStoreWindowModel::CreateRotator(const UIWeaponModel& weapon) const {
    return CreateWeaponPreview(resourceRotator, weaponSkinBakeSystem, weapon,
                               static_cast<int>(RotatorAlignment::UpperRight));
}

std::shared_ptr<RotatorControl> CreateWeaponPreview(const ResourceRotator& rotator, WeaponSkinBakeSystem& skins,
                                                    const UIWeaponModel& weapon, int alignment) {
    const WeaponContentDataDocument& content = weapon.contentPart;
    const Vec3 offset = content.weaponType == WeaponType::LightMelee ? Vec3(0, 0, -90) : Vec3(0);
    auto control = rotator.CreateRotator(content.weaponTPResourceId, static_cast<RotatorAlignment>(alignment), offset);
    std::string skinId;
    // A bought weapon takes its current skin and does not fall back to the list; the first
    // available skin is for a weapon that is not bought.
    if (weapon.IsBought()) {
        skinId = weapon.instancePart()->CurrentSkinId;
    } else if (const auto available = GetContent<WeaponSkinContentDataCollection>().GetSkinsForWeapon(content._id);
               !available.empty()) {
        skinId = available.front()->_id;
    }
    // The control is returned even when it has no root instance; the skin step is then skipped.
    if (Node* instance = control->GetRootInstance()) skins.UpdateWeaponSkin(*instance, skinId);
    return control;
}

}  // namespace Tavrin::Ostra::Client
