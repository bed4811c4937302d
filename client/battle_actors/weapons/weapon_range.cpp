/*
 * Carries a firearm from activation through each shot to its reload. Shoot traces the ray, Strike
 * marks and reports what it met, and FinishShot takes one cartridge before PostShoot looks for an
 * empty magazine. Reload requests travel as ReloadProp events, so the handler set up in Active can
 * check the magazine and lower the scope first. PostInit must precede Active, because it finds the
 * reload component.
 */
#include "client/battle_actors/weapons/weapon_range.h"

#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/tags.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_actors/weapons/weapon_reload.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "common/content/weapon_content.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void WeaponRange::PostInit() {
    weaponReload = &GetNode().Require<WeaponReload>();
    weaponReload->Init(RangeView(), context.PlayerWeaponModel, context.PlayerDynamicWeaponModel);
    TurnScope(false);
}

void WeaponRange::Active() {
    Weapon::Active();
    auto& state = PlayerDynamicWeaponModel();
    CharacterSkin& skin = *context.CharacterSkin;
    const float magazine = Parameter(ParameterType::AmmoInBarrel);

    // A shotgun's clip loads one cartridge.
    const bool perCartridge = PlayerWeaponModel().Content().weaponType == WeaponType::ShGun;
    // With a ReloadingTime of 3000 and a magazine of 6, each shotgun clip gets 500 ms, the share
    // WeaponReloadSingle waits per cartridge. The max keeps the divisor from falling below 1.
    const Millis reloadTime(Parameter(ParameterType::ReloadingTime) / (perCartridge ? std::max(magazine, 1.0F) : 1));
    skin.ReloadMod.Set(ClipSpeed(RangeView().ReloadAnimClip.Length, reloadTime));
    skin.ShootInScopeMod.Set(ClipSpeed(RangeView().ShootInScopeAnimClip.Length, FireRate()));

    weaponReload->Active();
    disposable += state.Reloading.Subscribe([&skin](bool reloading) { skin.Reloading.Set(reloading); });
    disposable += state.ReloadProp.Subscribe([this, &state, magazine] {
        // A full magazine ends the request before the scope is touched. The size was read when
        // Active ran.
        if (magazine <= static_cast<float>(state.AmmoInBarrelNow.Get())) return;
        if (!HaveReloadInScope) TurnOffScope();
        weaponReload->Reload();
    });
    // Must follow both weaponReload->Active() and the subscription: an inactive reload ignores the
    // request, and an earlier event would find no listener.
    if (IsEmpty()) Relaod();
}

void WeaponRange::Disable() {
    Weapon::Disable();
    TurnOffScope();
    // A reload under way is abandoned. Cartridges already loaded one by one stay in the magazine.
    weaponReload->Clear();
}

void WeaponRange::TurnScope(bool state) {
    context.WeaponsModel->Scope.Set(state);
    // The view keeps its own scope flag to choose the muzzle flash, so it has to change together
    // with the model.
    RangeView().SetScope(state);
}

void WeaponRange::TurnOffScope() {
    if (context.WeaponsModel->Scope.Get()) TurnScope(false);
}

void WeaponRange::TryReload() {
    // Without this test a request during a reload would still lower the scope, since the handler
    // does that before WeaponReload::Reload declines.
    if (!PlayerDynamicWeaponModel().Reloading.Get()) Relaod();
}

void WeaponRange::Shoot() {
    view->Shoot();
    Vec3 direction = context.StartShootPoint->Forward();
    if (!RollsAccurate()) {
        const float slip = Parameter(ParameterType::SlipAngle);
        // Drawing dx in its own statement fixes the order of the two draws, which C++ leaves open
        // between arguments of one call.
        const float dx = Random::Range(-slip, slip);
        direction = Deviated(dx, Random::Range(-slip, slip));
    }
    PlayerDynamicWeaponModel().OnShoot.Emit();

    std::vector<ShootSync> impacts;
    if (const auto hit = Trace(direction, Parameter(ParameterType::Range_2))) {
        RangeView().PlayTrail(hit->Point);
        impacts.push_back(Strike(*hit, direction));
    }
    FinishShot(impacts);
}

bool WeaponRange::RollsAccurate() const {
    // A higher AccuracyMod lets more shots fly true: a draw of 0.3 passes against 0.8 but not
    // against 0.2.
    return Random::Value() <= context.WeaponsModel->AccuracyMod.Get();
}

Vec3 WeaponRange::Deviated(float dx, float dy) const {
    return Euler(dx, dy, 1) * context.StartShootPoint->Forward();
}

ShootSync WeaponRange::Strike(const RaycastHit& hit, Vec3 hitDirection) {
    const bool character = hit.Tag() == Tags::HitZone;
    // Only a surface turns the mark along its normal; on a character it keeps the default
    // rotation.
    const ShootSync impact{hit.Point, character ? Quat() : LookRotation(hit.Normal),
                           character ? ImpactType::Character : ImpactType::Other};
    PoolSystem::Instance().RentBulletImpact.Emit({impact.ImpactType, impact.ImpactPosition, impact.ImpactRotation});
    if (character) Hit(hit.GetNode(), hit.Point, hitDirection);
    return impact;
}

void WeaponRange::FinishShot(const std::vector<ShootSync>& impacts) {
    if (!context.WeaponsComponent->IsInited()) return;
    context.WeaponsComponent->Shoot();
    context.WeaponsComponent->ShootImpact(impacts);
    auto& ammo = PlayerDynamicWeaponModel().AmmoInBarrelNow;
    // Must come before PostShoot, whose IsEmpty test reads this count: going from 1 to 0 is what
    // asks for the reload.
    ammo.Set(ammo.Get() - 1);
    PostShoot();
}

void WeaponRange::PostShoot() {
    if (IsEmpty()) disposable += Timer(FireRate()).Subscribe([this] { Relaod(); });
}

void WeaponRange::ArmPistolSwitch() {
    disposable += PistolSwitchTrigger.Delay(300ms).Subscribe([this](bool wasArmed) {
        // The trigger must have been set 300 ms ago and be set now. If it rises at 0 ms and falls
        // for good at 200, nothing happens.
        if (wasArmed && PistolSwitchTrigger.Get()) context.WeaponsComponent->PistolSwitch();
    });
}

WeaponRangeFpView& WeaponRange::RangeView() const {
    return GetNode().Require<WeaponRangeFpView>();
}

}  // namespace Tavrin::Ostra::Client
