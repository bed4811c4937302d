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

class WeaponComposite final : public Component {
public:
    explicit WeaponComposite(const WeaponContentDataDocument& content);

    void Init(const WeaponContext& context);
    void Deinit();
    Weapon& GetWeapon() const { return *weaponCore; }

private:
    Weapon* weaponCore;
    WeaponView* view = nullptr;
    WeaponReload* weaponReload = nullptr;  // Firearms only.
};

}  // namespace Tavrin::Ostra::Client
