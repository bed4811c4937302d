/*
 * Answers what may be done with a weapon from the player's model, the content tables and the
 * server's clock, and sends the permitted actions to MetaSystem. Each action repeats its own check
 * first and, when that fails, logs and returns a refusal without sending a request. Upgrade and
 * speed-up both depend on TargetGrade, which finds the grade whose prices apply. Nothing here
 * writes to the model itself, and Init must run before any call but the static IsFree.
 */
#include "client/meta_features/arsenal/weapon_system.h"

#include <algorithm>
#include <cmath>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(WeaponSystem);

namespace {

float BasePower(const WeaponContentDataDocument& weapon) {
    // Judges by the first grade, whatever grade the player has reached, and gives 0 for a weapon
    // without grades, where front() would be undefined.
    return weapon.grades.empty() ? 0 : weapon.grades.front().parameters.ValueOr(ParameterType::TotalPower, 0);
}

}  // namespace

void WeaponSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
    timeSystem = &locator.GetSystem<TimeSystem>();
}

std::shared_ptr<WeaponModel> WeaponSystem::GetUserWeaponByCID(const std::string& weaponContentId) const {
    return metaModel->ArsenalModel.GetWeapon(weaponContentId);
}

std::shared_ptr<WeaponModel> WeaponSystem::GetUserWeaponByIID(const std::string& weaponInstanceId) const {
    return metaModel->ArsenalModel.GetWeaponInstance(weaponInstanceId);
}

std::shared_ptr<WeaponModel> WeaponSystem::GetWeaponByType(WeaponType weaponType) const {
    const auto typeOf = [](const std::shared_ptr<WeaponModel>& weapon) { return weapon->Content().weaponType; };
    return FindModel(metaModel->ArsenalModel.Weapons, typeOf, weaponType);
}

std::shared_ptr<RentModel> WeaponSystem::GetRent(const std::string& weaponContentId) const {
    return FindModel(metaModel->Rent, &RentModel::WeaponContentId, weaponContentId);
}

std::vector<std::shared_ptr<WeaponModel>> WeaponSystem::GetEquippedWeapons() const {
    const ArsenalModel& arsenal = metaModel->ArsenalModel;
    std::vector<std::shared_ptr<WeaponModel>> equipped = arsenal.Weapons.Items();
    std::erase_if(equipped, [&](const auto& weapon) { return !arsenal.EquippedWeapons.Contains(weapon->ContentId); });
    return equipped;
}

std::int64_t WeaponSystem::GetRentCooldownTime(const Content& content) const {
    const auto rent = GetRent(content._id);
    return rent ? rent->RentTime.Get() : -1;
}

bool WeaponSystem::IsLocked(const Content& content) const {
    return metaModel->UserLevel.Get() < content.requiredLevelIndex;
}

bool WeaponSystem::IsRentCooled(const Content& content) const {
    // A weapon never rented yields -1, which is below the current time, so it counts as cooled.
    // The comparison is strict: at the very moment of RentTime the weapon is still cooling.
    return GetRentCooldownTime(content) < timeSystem->GetCurrentServerTime();
}

bool WeaponSystem::IsFree(const Content& content) {
    const Prices& prices = GetContent<StoreItemContentDataCollection>().GetValue(content.storeItemLink).prices;
    // Only the first price counts. The empty list is tested first, since front() needs an element.
    return prices.empty() || prices.front().second == 0;
}

bool WeaponSystem::IsEnoughMoneyToBuy(const Content& content) const {
    return CanAffordStoreItem(*metaModel, content.storeItemLink);
}

bool WeaponSystem::CanRent(const Content& content) const {
    // Relies on the order of the WeaponType enum: a value inserted between LightMelee and AR
    // becomes rentable without a change here.
    const bool isRentableType = content.weaponType >= WeaponType::LightMelee && content.weaponType <= WeaponType::AR;
    return !IsOwned(content) && !IsLocked(content) && isRentableType && IsRentCooled(content) && !IsFree(content);
}

bool WeaponSystem::CanEquip(const Content& content) const {
    return IsOwned(content) && !metaModel->ArsenalModel.EquippedWeapons.Contains(content._id);
}

bool WeaponSystem::IsEnoughMoneyToUpgrade(const WeaponModel& weapon) const {
    const GradeContentData* grade = TargetGrade(weapon);
    return grade && metaModel->IsEnoughMoney(grade->prices);
}

Prices WeaponSystem::GetSpeedUpPrices(const WeaponModel& weapon) const {
    const GradeContentData* grade = TargetGrade(weapon);
    if (!grade) return {};
    const auto timeLeft = static_cast<float>(weapon.GetUpgradeLeftTime(timeSystem->GetCurrentServerTime()));
    // With an upgradeTime of 600 and 150 left, the fraction is 0.25, so a price of 40 becomes 10.
    // The max keeps an upgradeTime of 0 from dividing by zero, and the clamp holds the result
    // between nothing and the full price if the two times disagree.
    const float fraction =
        std::clamp(timeLeft / static_cast<float>(std::max<std::int64_t>(grade->upgradeTime, 1)), 0.0F, 1.0F);
    Prices prices = grade->speedUpPrices;
    for (auto& [type, amount] : prices) amount = static_cast<int>(std::lrint(fraction * static_cast<float>(amount)));
    return prices;
}

bool WeaponSystem::IsEnoughMoneyToSpeedUp(const WeaponModel& weapon) const {
    // A top-grade weapon gets an empty price list from GetSpeedUpPrices, so the grade is checked
    // first, lest having nothing to pay pass for being able to pay.
    return HasNextGrade(weapon) && metaModel->IsEnoughMoney(GetSpeedUpPrices(weapon));
}

Task<MetaRewardResponse> WeaponSystem::BuyWeapon(const Content& content) {
    if (!CanBuy(content)) return Refuse<MetaRewardResponse>(fmt::format("Can't buy weapon: {}.", content._id));
    return metaSystem->PurchaseItem(content.storeItemLink);
}

Task<MetaUniversalResponse> WeaponSystem::RentWeapon(const Content& content) {
    if (!CanRent(content)) return Refuse(fmt::format("Unable to rent weapon: {}.", content._id));
    return metaSystem->RentWeapon(content._id);
}

Task<bool> WeaponSystem::EquipWeapon(const Content& content) {
    if (!CanEquip(content)) return Refuse<bool>(fmt::format("Can't equip weapon, weaponContentId: {}.", content._id));
    return metaSystem->EquipWeapon(content._id);
}

Task<bool> WeaponSystem::UpgradeWeapon(const WeaponModel& weapon) {
    if (!CanUpgrade(weapon)) return Refuse<bool>(fmt::format("Can't upgrade weapon: {}.", weapon.InstanceId));
    return metaSystem->UpgradeWeapon(weapon.InstanceId);
}

Task<bool> WeaponSystem::SpeedUpWeapon(const WeaponModel& weapon) {
    if (!CanSpeedUp(weapon)) return Refuse<bool>(fmt::format("Can't speed up weapon: {}.", weapon.InstanceId));
    return metaSystem->SpeedUpWeapon(weapon.InstanceId);
}

const GradeContentData* WeaponSystem::TargetGrade(const WeaponModel& weapon) const {
    const std::vector<GradeContentData>& grades = weapon.Content().grades;
    // Widened to 64 bits before the addition, so the largest int can't overflow. With three
    // grades, a current grade of 1 gives index 2, while 2 gives 3, which is past the end and so
    // null.
    const auto target =
        static_cast<std::size_t>(std::int64_t{weapon.GetCurrentGrade(timeSystem->GetCurrentServerTime())} + 1);
    return target < grades.size() ? &grades[target] : nullptr;
}

const WeaponSystem::Content* WeaponSystem::Suggest(bool (WeaponSystem::*isOnOffer)(const Content&) const) const {
    const Content* best = nullptr;
    for (const Content& weapon : GetContent<WeaponContentDataCollection>().GetValues()) {
        // Strictly greater, so of equally powerful weapons the first listed wins: powers 30, 50
        // and 50 give the second weapon.
        if (weapon.enabled && (this->*isOnOffer)(weapon) && (!best || BasePower(weapon) > BasePower(*best)))
            best = &weapon;
    }
    return best;
}

}  // namespace Tavrin::Ostra::Client
