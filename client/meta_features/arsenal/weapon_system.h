// The rule book of the arsenal: what can be bought, rented, equipped, upgraded or sped up, and the actions
// themselves. The checks only spare the server a request; it remains the judge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/model/arsenal_model.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class WeaponSystem final : public IGameSystem {
public:
    using Content = WeaponContentDataDocument;

    void Init(IGameSystemLocator& locator) override;

    // Null when there is none.
    std::shared_ptr<WeaponModel> GetUserWeaponByCID(const std::string& weaponContentId) const;
    std::shared_ptr<WeaponModel> GetUserWeaponByIID(const std::string& weaponInstanceId) const;
    std::shared_ptr<WeaponModel> GetWeaponByType(WeaponType weaponType) const;
    std::shared_ptr<RentModel> GetRent(const std::string& weaponContentId) const;
    // The most powerful one on offer.
    const Content* GetRentableWeapon() const { return Suggest(&WeaponSystem::CanRent); }
    const Content* GetPurchasableWeapon() const { return Suggest(&WeaponSystem::CanBuy); }

    std::vector<std::shared_ptr<WeaponModel>> GetEquippedWeapons() const;
    // -1 for a weapon that was never rented.
    std::int64_t GetRentCooldownTime(const Content& content) const;

    bool IsOwned(const Content& content) const { return GetUserWeaponByCID(content._id) != nullptr; }
    bool IsAlreadyBought(const Content& content) const { return IsOwned(content); }
    bool IsLocked(const Content& content) const;
    bool IsRentCooled(const Content& content) const;
    static bool IsFree(const Content& content);
    bool IsEnoughMoneyToBuy(const Content& content) const;
    bool CanBuy(const Content& content) const { return !IsAlreadyBought(content) && IsEnoughMoneyToBuy(content); }
    bool CanRent(const Content& content) const;
    bool CanEquip(const Content& content) const;

    bool HasNextGrade(const WeaponModel& weapon) const { return TargetGrade(weapon) != nullptr; }
    bool IsEnoughMoneyToUpgrade(const WeaponModel& weapon) const;
    bool CanUpgrade(const WeaponModel& weapon) const { return HasNextGrade(weapon) && IsEnoughMoneyToUpgrade(weapon); }
    // Falls with the time left, from the grade's full price to nothing.
    Prices GetSpeedUpPrices(const WeaponModel& weapon) const;
    bool IsEnoughMoneyToSpeedUp(const WeaponModel& weapon) const;
    bool CanSpeedUp(const WeaponModel& weapon) const { return IsEnoughMoneyToSpeedUp(weapon); }

    Task<MetaRewardResponse> BuyWeapon(const Content& content);
    Task<MetaUniversalResponse> RentWeapon(const Content& content);
    Task<bool> EquipWeapon(const Content& content);
    Task<bool> UpgradeWeapon(const WeaponModel& weapon);
    Task<bool> SpeedUpWeapon(const WeaponModel& weapon);

private:
    // The grade being reached, or else the next one; null at the top.
    const GradeContentData* TargetGrade(const WeaponModel& weapon) const;
    const Content* Suggest(bool (WeaponSystem::*isOnOffer)(const Content&) const) const;

    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
    TimeSystem* timeSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
