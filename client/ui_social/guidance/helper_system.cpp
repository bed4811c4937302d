/*
 * Makes helpers by looking up a factory for the requested type and calling it with the locator and
 * the caller's context. Init must run before the first request.
 */
#include "client/ui_social/guidance/helper_system.h"

#include "client/ui_social/guidance/ui_helpers.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(HelperSystem);

void HelperSystem::Init(IGameSystemLocator& locator) {
    gameSystemLocator = &locator;
    factoryByEnum = HelperFactories();
    // Published last, so whoever reaches the system through its instance finds the locator and
    // factories already set.
    SetInstance();
}

std::shared_ptr<UIHelper> HelperSystem::NewFromEnum(UIHelperType helperType, const Context& contextWindowModel) const {
    const auto factory = factoryByEnum.find(helperType);
    // A type without a factory also gives null, so callers must check the result.
    if (factory == factoryByEnum.end() || !gameSystemLocator) return nullptr;
    return factory->second(*gameSystemLocator, contextWindowModel);
}

HelperSystem::UIHelperType HelperSystem::ConvertWeaponTypeToHelperType(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Pistol:
            return UIHelperType::ArsenalStorePistol;
        case WeaponType::ShGun:
            return UIHelperType::ArsenalStoreShotGun;
        case WeaponType::SMG:
            return UIHelperType::ArsenalStoreSMG;
        case WeaponType::Rifle:
            return UIHelperType::ArsenalStoreRifle;
        // Weapon types without a store section of their own lead to the general arsenal.
        default:
            return UIHelperType::Arsenal;
    }
}

}  // namespace Tavrin::Ostra::Client
