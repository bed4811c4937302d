/*
 * Times reloads and moves cartridges from the reserve to the magazine. Reload admits a request
 * only while active and idle; Begin then uses Work to raise the reloading flags and start the
 * timer whose callback loads. Init must come first, as the view and models are null until then.
 */
#include "client/battle_actors/weapons/weapon_reload.h"

#include "client/battle_actors/weapons/weapon_view.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void WeaponReload::Init(WeaponRangeView& weaponView, std::shared_ptr<PlayerWeaponModel> playerWeaponModel,
                        std::shared_ptr<PlayerDynamicWeaponModel> playerDynamicWeaponModel) {
    view = &weaponView;
    weapon = std::move(playerWeaponModel);
    state = std::move(playerDynamicWeaponModel);
}

void WeaponReload::Clear() {
    isActive = false;
    timer.Dispose();
}

void WeaponReload::Reload() {
    if (isActive && !state->Reloading.Get()) Begin();
}

int WeaponReload::MagazineSize() const {
    return TruncateToInt(weapon->GetParameterValue(ParameterType::AmmoInBarrel));
}

Millis WeaponReload::ReloadingTime() const {
    return Millis(weapon->GetParameterValue(ParameterType::ReloadingTime));
}

void WeaponReload::SetReloading(bool value) {
    state->Reloading.Set(value);
    state->BlockShooting.Set(value);
}

void WeaponReload::Work(Duration time, std::function<void()> then) {
    SetReloading(true);
    view->Reload();
    timer = Timer(time).Subscribe(std::move(then));
}

void WeaponReload::Load(int cartridges) {
    if (!InfinityAmmo) state->CartridgeIsLeft.Set(state->CartridgeIsLeft.Get() - cartridges);
    state->AmmoInBarrelNow.Set(state->AmmoInBarrelNow.Get() + cartridges);
}

void WeaponReloadBarrel::Begin() {
    if (state->CartridgeIsLeft.Get() <= 0) return;
    Work(ReloadingTime(), [this] {
        // Counted when the time is up, not at the start. With a size of 30, 12 loaded and 10 in
        // reserve, 18 are missing and 10 go in.
        const int missing = MagazineSize() - state->AmmoInBarrelNow.Get();
        Load(InfinityAmmo ? missing : std::min(missing, state->CartridgeIsLeft.Get()));
        SetReloading(false);
    });
}

void WeaponReloadSingle::Begin() {
    const int loaded = state->AmmoInBarrelNow.Get();
    const bool wantsToFire = state->ShootProp.Get() && loaded > 0;
    const bool hasCartridge = InfinityAmmo || state->CartridgeIsLeft.Get() > 0;
    // Also ends the chain, since the callback below calls Begin after each cartridge. An empty
    // magazine does not count as wanting to fire, so at least one cartridge goes in if there is
    // one.
    if (wantsToFire || !hasCartridge || loaded >= MagazineSize()) return SetReloading(false);
    Work(ReloadingTime() / MagazineSize(), [this] {
        Load(1);
        Begin();
    });
}

}  // namespace Tavrin::Ostra::Client
