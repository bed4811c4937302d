// The running state of the weapon in one slot. It lasts as long as the slot, so ammunition survives a change of weapon.
#pragma once

#include <memory>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class PlayerDynamicWeaponModel {
public:
    virtual ~PlayerDynamicWeaponModel() = default;

    ObservableValue<bool> ShootProp;  // The trigger is held, by a finger or by automatic fire.
    Subject<> ReloadProp;
    ObservableValue<bool> ShootReady = true;  // The pause after the last shot is over.
    ObservableValue<bool> CanShoot = true;    // No enemy under the crosshair is out of range.
    ObservableValue<float> Distance;          // By how many metres that enemy is out of range.
    ObservableValue<bool> Reloading;
    ObservableValue<bool> BlockShooting;
    ObservableValue<int> AmmoInBarrelNow;
    ObservableValue<int> CartridgeIsLeft;
    Subject<> OnDisableProp;
    Subject<> OnShoot;

    // The weapon fires while this is true. It follows its sources between `Init` and `Deinit`.
    const ObservableValue<bool>& Shooting() const { return shooting; }

    void Init();
    void Deinit() { following.Dispose(); }
    void SetAmmo(int ammoInBarrel, int cartridgeIsLeft);

private:
    virtual bool IsLoaded() const { return AmmoInBarrelNow.Get() > 0; }

    ObservableValue<bool> shooting;
    Subscription following;
};

class PlayerDynamicWeaponModelMelee final : public PlayerDynamicWeaponModel {
    bool IsLoaded() const override { return true; }
};

namespace PlayerDynamicWeaponModelCreator {
std::shared_ptr<PlayerDynamicWeaponModel> CreatePlayerDynamicWeaponModel(WeaponType weaponType);
}

}  // namespace Tavrin::Ostra::Client
