// The kinds of weapon, each as its difference from the plain firearm or the plain weapon.
#pragma once

#include "client/battle_actors/weapons/weapon_range.h"

namespace Tavrin::Ostra::Client {

// From the hip it opens fire on the wide area around an enemy; through the scope, only on the enemy itself.
class WeaponAutomatic : public WeaponRange {
public:
    void TurnScope(bool state) override;

private:
    void Active() override;
};

class WeaponAR final : public WeaponAutomatic {};
class WeaponMG final : public WeaponAutomatic {};
class WeaponSMG final : public WeaponAutomatic {};

class WeaponSingleShoot : public WeaponRange {};
class WeaponSR final : public WeaponRange {};

// Gives way to the main weapon after two seconds without firing.
class WeaponPistol final : public WeaponSingleShoot {
    void Active() override;
};

// Must charge, on a target or through the scope, before each shot.
class WeaponRifle final : public WeaponRange {
public:
    ObservableValue<float> AutoShootingProgress;  // From 0 to 1.

    bool ShootReady() const { return AutoShootingProgress.Get() >= 1; }

private:
    void Active() override;
    void SetShooting(bool val) override { WeaponRange::SetShooting(val && ShootReady()); }
    void StartShoot() override;
    void PostShoot() override;
    void Charge();

    bool blockAddProgress = false;
};

// Several pellets for one cartridge, none of which flies quite true.
class WeaponShotgun final : public WeaponRange {
    void Active() override;
    void Shoot() override;
};

// Swings by the fire loop; the blow lands a moment later.
class WeaponMelee : public Weapon {
public:
    WeaponCategory GetWeaponCategory() const override { return WeaponCategory::Melee; }

private:
    void Shoot() override;
};

class WeaponHardMelee final : public WeaponMelee {};

// Only shown for the quick blow, whose hit CharacterWeapons reports.
class WeaponLightMelee final : public Weapon {
public:
    WeaponCategory GetWeaponCategory() const override { return WeaponCategory::Melee; }
    void DrawWeapon() override;

private:
    void Shoot() override;
};

}  // namespace Tavrin::Ostra::Client
