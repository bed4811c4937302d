// Puts a first-person weapon together on an instance of its model: the view, the reload and the weapon of its kind.
#pragma once

#include "client/battle_actors/weapons/weapon.h"

namespace Tavrin::Ostra::Client {

class WeaponReload;
struct WeaponContentDataDocument;

namespace WeaponFactory {
// Null for what is not held as a weapon.
Weapon* CreateWeapon(WeaponType weaponType, Node& target);
}  // namespace WeaponFactory

namespace WeaponReloadFactory {
// Null for None.
WeaponReload* CreateWeaponReload(WeaponReloadType weaponReloadType, Node& target);
}  // namespace WeaponReloadFactory

class WeaponComposite : public Component {
public:
    // Adds the composite of the weapon's kind.
    static WeaponComposite& Create(const WeaponContentDataDocument& content, Node& instance);

    void Init(const WeaponContext& context);
    virtual void Deinit() { weaponCore->Deinit(); }
    Weapon& GetWeapon() const { return *weaponCore; }

protected:
    explicit WeaponComposite(WeaponType weaponType);

private:
    Weapon* weaponCore;
};

class WeaponCompositeRange final : public WeaponComposite {
public:
    explicit WeaponCompositeRange(const WeaponContentDataDocument& content);
    void Deinit() override;

private:
    WeaponReload* weaponReload;
};

class WeaponCompositeMelee : public WeaponComposite {
public:
    explicit WeaponCompositeMelee(WeaponType weaponType);
};

class WeaponCompositeLightMelee final : public WeaponCompositeMelee {
public:
    WeaponCompositeLightMelee() : WeaponCompositeMelee(WeaponType::LightMelee) {}
};

}  // namespace Tavrin::Ostra::Client
