/*
 * Assembles a weapon from components that share one node of its model. Create chooses the
 * composite by weapon type, the base constructor adds the weapon itself, and the derived
 * constructors add the view and, for firearms, the reload. Construction only attaches these parts;
 * Init then passes on the context and the character skin.
 */
#include "client/battle_actors/weapons/weapon_composite.h"

#include "client/battle_actors/weapons/weapon_kinds.h"
#include "client/battle_actors/weapons/weapon_reload.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

Weapon* WeaponFactory::CreateWeapon(WeaponType weaponType, Node& target) {
    switch (weaponType) {
        case WeaponType::LightMelee:
            return &target.Add<WeaponLightMelee>();
        case WeaponType::Pistol:
            return &target.Add<WeaponPistol>();
        case WeaponType::ShGun:
            return &target.Add<WeaponShotgun>();
        case WeaponType::SMG:
            return &target.Add<WeaponSMG>();
        case WeaponType::Rifle:
            return &target.Add<WeaponRifle>();
        case WeaponType::MG:
            return &target.Add<WeaponMG>();
        case WeaponType::AR:
            return &target.Add<WeaponAR>();
        case WeaponType::SR:
            return &target.Add<WeaponSR>();
        case WeaponType::HardMelee:
            return &target.Add<WeaponHardMelee>();
        default:
            return nullptr;
    }
}

WeaponReload* WeaponReloadFactory::CreateWeaponReload(WeaponReloadType weaponReloadType, Node& target) {
    if (weaponReloadType == WeaponReloadType::Barrel) return &target.Add<WeaponReloadBarrel>();
    if (weaponReloadType == WeaponReloadType::Single) return &target.Add<WeaponReloadSingle>();
    return nullptr;
}

WeaponComposite& WeaponComposite::Create(const WeaponContentDataDocument& content, Node& instance) {
    if (content.weaponType == WeaponType::LightMelee) return instance.Add<WeaponCompositeLightMelee>();
    if (content.weaponType == WeaponType::HardMelee) return instance.Add<WeaponCompositeMelee>(content.weaponType);
    // Every type that is not melee comes here, so one without a weapon class also does, and meets
    // the Expect in the base constructor.
    return instance.Add<WeaponCompositeRange>(content);
}

WeaponComposite::WeaponComposite(WeaponType weaponType)
    : weaponCore(WeaponFactory::CreateWeapon(weaponType, GetNode())) {
    // Init, Deinit and GetWeapon dereference weaponCore without a check, so a null from the
    // factory has to be caught here.
    Expect(weaponCore != nullptr, "A weapon of this type cannot be held.");
}

void WeaponComposite::Init(const WeaponContext& context) {
    weaponCore->Init(context);
    // The derived constructor has added its own view by now, and it is found through the base
    // type.
    GetNode().Require<WeaponView>().Init(*context.CharacterSkin);
}

WeaponCompositeRange::WeaponCompositeRange(const WeaponContentDataDocument& content)
    : WeaponComposite(content.weaponType),
      weaponReload(WeaponReloadFactory::CreateWeaponReload(content.reloadType, GetNode())) {
    Expect(weaponReload != nullptr, "A firearm needs a kind of reload.");
    weaponReload->InfinityAmmo = content.weaponType == WeaponType::Pistol;
    // The reload receives this view later, in WeaponRange::PostInit, so it can be added after the
    // reload.
    GetNode().Add<WeaponRangeFpView>(content.weaponType);
}

void WeaponCompositeRange::Deinit() {
    WeaponComposite::Deinit();
    // Drops the reload timer, whose callback would otherwise still move cartridges in the model.
    weaponReload->Clear();
}

WeaponCompositeMelee::WeaponCompositeMelee(WeaponType weaponType) : WeaponComposite(weaponType) {
    GetNode().Add<WeaponMeleeFpView>(weaponType);
}

}  // namespace Tavrin::Ostra::Client
