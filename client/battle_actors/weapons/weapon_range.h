// A firearm: one ray for each shot, a magazine to reload, and a scope.
#pragma once

#include <vector>

#include "client/battle_actors/weapons/weapon.h"

namespace Tavrin::Ostra::Client {

class WeaponRangeFpView;
class WeaponReload;

// Its node also carries a WeaponReload.
class WeaponRange : public Weapon {
public:
    bool HaveReloadInScope = false;  // Otherwise a reload lowers the scope.

    WeaponCategory GetWeaponCategory() const override { return WeaponCategory::Range; }
    void Disable() override;

    virtual void TurnScope(bool state);
    void TurnOffScope();
    void ToggleScope() { TurnScope(!context.WeaponsModel->Scope.Get()); }
    void TryReload();

protected:
    void PostInit() override;
    void Active() override;
    void Shoot() override;
    virtual void PostShoot();

    void Relaod() { PlayerDynamicWeaponModel().ReloadProp.Emit(); }
    bool IsEmpty() const { return PlayerDynamicWeaponModel().AmmoInBarrelNow.Get() <= 0; }
    // Draws whether this shot flies true.
    bool RollsAccurate() const;
    // The way the shooter looks, turned about the world's axes.
    Vec3 Deviated(float dx, float dy) const;
    // Marks the place, and reports it if it is a hit zone.
    ShootSync Strike(const RaycastHit& hit, Vec3 hitDirection);
    void FinishShot(const std::vector<ShootSync>& impacts);
    // For this activation, a reload under threat gives way to the pistol.
    void ArmPistolSwitch();

private:
    WeaponRangeFpView& RangeView() const;

    WeaponReload* weaponReload = nullptr;
};

}  // namespace Tavrin::Ostra::Client
