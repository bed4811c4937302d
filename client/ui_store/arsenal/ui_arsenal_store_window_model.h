// The state of the arsenal's store: the weapons of one type, the one it is focused on, and the requests of its buttons.
#pragma once

#include <memory>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "client/ui_store/widgets/ui_weapon_model.h"

namespace Tavrin::Ostra::Client {

class AdvertSystem;
class ParameterSystem;
class ResourceRotator;
class RotatorControl;
class WeaponSkinBakeSystem;
class WeaponSystem;

class UIArsenalStoreWindowModel final : public UIWindowModelAsync {
public:
    UIArsenalStoreWindowModel(IGameSystemLocator& locator, WeaponType weaponType, bool hint);

    IGameSystemLocator& GameSystemLocator;
    Client::TimeSystem& TimeSystem;
    Client::MetaModel& MetaModel;
    // The weapon the others are compared with: the one equipped, else one owned, else the first on the list.
    std::shared_ptr<UIWeaponModel> UIWeaponModelFocus;
    bool Hint;
    Subject<> FocusChanged;

    // The enabled weapons of the type, owned or not, in their sorting order.
    std::vector<std::shared_ptr<UIWeaponModel>> GetAllWeaponsWithType(WeaponType type) const;
    std::shared_ptr<WeaponModel> GetEquippedWeaponByType(WeaponType type) const;
    std::shared_ptr<WeaponModel> GetSafeWeaponByType(WeaponType type) const;
    static std::vector<WeaponType> GetAllWeaponCategories();
    bool ValidateCategory(WeaponType type) const { return !GetAllWeaponsWithType(type).empty(); }

    bool IsWeaponEquipped(const WeaponModel& weapon) const;
    bool IsWeaponRented(const UIWeaponModel& weapon) const;
    bool IsWeaponOnwed(const UIWeaponModel& weapon) const;
    bool CanEquipWeapon(const UIWeaponModel& weapon) const;
    bool CanBuyWeapon(const UIWeaponModel& weapon) const;
    bool CanRentWeapon(const UIWeaponModel& weapon) const;
    bool IsRentCooled(const UIWeaponModel& weapon) const;
    std::int64_t GetRentCooldownTime(const UIWeaponModel& weapon) const;

    Task<> BuyWeapon(std::shared_ptr<UIWeaponModel> weapon);
    // The focus moves to the weapon only once the server has equipped it.
    Task<bool> ApplyWeapon(std::shared_ptr<UIWeaponModel> weapon);
    Task<> RentWeapon(std::shared_ptr<UIWeaponModel> weapon);
    // Whether an advert was watched to its end.
    Task<bool> ShowAdvert();

    std::shared_ptr<RotatorControl> CreateRotator(const UIWeaponModel& weapon) const;

private:
    WeaponSystem& weaponSystem;
    ResourceRotator& resourceRotator;
    AdvertSystem& advertSystem;
    WeaponSkinBakeSystem& weaponSkinBakeSystem;
};

// The preview of a weapon in its skin, as the store and the upgrade window show it.
std::shared_ptr<RotatorControl> CreateWeaponPreview(const ResourceRotator& rotator, WeaponSkinBakeSystem& skins,
                                                    const UIWeaponModel& weapon, int alignment);

}  // namespace Tavrin::Ostra::Client
