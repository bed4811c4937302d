/*
 * Builds a table from helper type to an action that opens an arsenal window through the UI stack.
 * Building it opens nothing: each entry is a function that does its work when it is called with a
 * locator. The entry for the modify window looks up its weapon at that moment, so it follows the
 * equipment and grades of the time of the press.
 */
#include "client/ui_lobby/guidance/arsenal_helpers.h"

#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"

namespace Tavrin::Ostra::Client {

namespace {

// Type and hint are captured by value, because the returned function is called long after this one
// has returned.
HelperSystem::Place Store(WeaponType type, bool hint) {
    return
        [type, hint](IGameSystemLocator& /*locator*/) { UIStack::Instance().Open<UIArsenalStoreWindow>(type, hint); };
}

}  // namespace

std::shared_ptr<WeaponModel> WeakestEquippedWeapon(IGameSystemLocator& locator) {
    // The time is read once, so that all weapons are graded at the same moment.
    const std::int64_t now = locator.GetSystem<TimeSystem>().GetCurrentServerTime();
    std::shared_ptr<WeaponModel> candidate;
    for (const auto& weapon : locator.GetSystem<WeaponSystem>().GetEquippedWeapons()) {
        // The strict comparison keeps the earlier weapon on a tie: with grades 5, 3, 3 the second
        // weapon is returned. The null check lets the first weapon in without a comparison.
        if (!candidate || weapon->GetCurrentGrade(now) < candidate->GetCurrentGrade(now)) candidate = weapon;
    }
    return candidate;
}

std::map<HelperSystem::UIHelperType, HelperSystem::Place> ArsenalHelpers() {
    using enum HelperSystem::UIHelperType;
    // Several types share a store page, such as ArsenalStoreMain and ArsenalStoreSMG. Only
    // ArsenalStoreMainRifles passes the hint flag as true, which sets it apart from
    // ArsenalStoreRifle.
    return {
        {Arsenal, [](IGameSystemLocator& /*locator*/) { UIStack::Instance().Open<UIArsenalWindow>(); }},
        {ArsenalStoreMain, Store(WeaponType::SMG, false)},
        {ArsenalStoreSecondary, Store(WeaponType::Pistol, false)},
        {ArsenalStoreMainRifles, Store(WeaponType::Rifle, true)},
        {ArsenalStoreSMG, Store(WeaponType::SMG, false)},
        {ArsenalStoreRifle, Store(WeaponType::Rifle, false)},
        {ArsenalStoreShotGun, Store(WeaponType::ShGun, false)},
        {ArsenalStorePistol, Store(WeaponType::Pistol, false)},
        {ModifyEquippedMain,
         [](IGameSystemLocator& locator) {
             // With nothing equipped there is no weapon to lead to.
             const auto weapon = WeakestEquippedWeapon(locator);
             // Equipment may have changed since the table was built, so this is checked on every
             // call, and the helper then does nothing.
             if (!weapon) return;
             const auto model = std::make_shared<UIWeaponModel>(weapon, weapon->Content());
             UIStack::Instance().Open<UIArsenalModifyWindow>(model, model);
         }},
    };
}

}  // namespace Tavrin::Ostra::Client
