/*
 * Gives each kind of weapon its own behaviour around the shared steps of activation, firing and
 * scoping. The firearms' Active overrides run the base version first, then add their timers and
 * subscriptions to disposable. The shotgun traces a ray for each pellet but still ends in
 * FinishShot, while the melee kinds use no ammunition and report straight to the weapons
 * component.
 */
#include "client/battle_actors/weapons/weapon_kinds.h"

#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/tags.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "client/battle_model/system_battle_config.h"
#include "common/content/weapon_content.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void WeaponAutomatic::TurnScope(bool state) {
    const SystemBattleConfig& config = *context.SystemBattleConfig;
    // WeaponRange::PostInit makes this virtual call with false, so the mask has its value for the
    // hip before the player first touches the scope.
    layer = state ? config.HitZoneLayerMask : config.AutoShootingAreaLayerMask;
    WeaponRange::TurnScope(state);
}

void WeaponAutomatic::Active() {
    WeaponRange::Active();
    ArmPistolSwitch();
}

void WeaponPistol::Active() {
    WeaponRange::Active();
    // Each change of IsShooting replaces the wait before it. If firing stops at 0 ms, resumes at
    // 1500 and stops at 1800, the slot is repaired at 3800, not at 2000.
    disposable += context.WeaponsModel->IsShooting
                      .SwitchLatest([](bool shooting) { return shooting ? Observable<>() : Timer(2000ms); })
                      .Subscribe([this] { context.WeaponsComponent->RepairHiddenSlot(); });
}

void WeaponRifle::Active() {
    WeaponRange::Active();
    AutoShootingProgress.Set(0);
    disposable += Interval(50ms).Subscribe([this] { Charge(); });
    // The timer that clears this flag belongs to disposable. Were it dropped before firing, a flag
    // left set would keep the rifle from charging.
    blockAddProgress = false;
    ArmPistolSwitch();
}

void WeaponRifle::Charge() {
    constexpr float Step = 0.17F;
    const PlayerWeaponsModel& arsenal = *context.WeaponsModel;
    const bool aiming = arsenal.IsTarget.Get() || arsenal.Scope.Get();
    const bool reloading = PlayerDynamicWeaponModel().Reloading.Get() || arsenal.IsReloading.Get();
    const bool charging = aiming && !reloading && !blockAddProgress;
    // From 0, six ticks reach 1.02, clamped to 1, so a full charge takes about 300 ms. It drains
    // at the same rate.
    AutoShootingProgress.Set(Clamp01(AutoShootingProgress.Get() + (charging ? Step : -Step)));
}

void WeaponRifle::StartShoot() {
    WeaponRange::StartShoot();
    // Makes ShootReady false, so SetShooting turns down requests to fire until the charge is full
    // again.
    AutoShootingProgress.Set(0);
}

// Unlike the base version, this waits after every shot, not just the last, and charging stays
// blocked for that time.
void WeaponRifle::PostShoot() {
    blockAddProgress = true;
    disposable += Timer(FireRate()).Subscribe([this] {
        if (IsEmpty()) Relaod();
        blockAddProgress = false;
    });
}

void WeaponShotgun::Active() {
    WeaponRange::Active();
    ArmPistolSwitch();
}

void WeaponShotgun::Shoot() {
    view->Shoot();
    PlayerDynamicWeaponModel().OnShoot.Emit();

    std::vector<ShootSync> impacts;
    const int pellets = PlayerWeaponModel().Content().shellCountPerShot;
    for (int pellet = 0; pellet < pellets && context.WeaponsComponent->IsInited(); ++pellet) {
        // An accurate roll halves the spread instead of removing it, and each pellet rolls anew: a
        // slip of 4 becomes 2.
        const float slip = Parameter(ParameterType::SlipAngle) / (RollsAccurate() ? 2.0F : 1.0F);
        const float dx = Random::Range(-slip, slip);
        const auto hit = Trace(Deviated(dx, Random::Range(-slip, slip)), Parameter(ParameterType::Range_2));
        if (hit) impacts.push_back(Strike(*hit, -hit->Normal));
    }
    FinishShot(impacts);
}

void WeaponMelee::Shoot() {
    constexpr Duration HitDelay = 300ms;
    view->Shoot();
    PlayerDynamicWeaponModel().OnShoot.Emit();

    const auto hit = Trace(context.StartShootPoint->Forward(), Parameter(ParameterType::Range_2) + 0.5F);
    if (hit && hit->Tag() == Tags::HitZone) {
        // The target is fixed as the swing starts. The handle is tested when the timer ends, as
        // the node may be gone by then.
        disposable +=
            Timer(HitDelay).Subscribe([this, zone = Handle(hit->GetNode()), point = hit->Point, normal = hit->Normal] {
                // A zone that has been switched off belongs to someone who fell during the swing.
                if (zone && zone->IsActive()) Hit(*zone, point, -normal);
            });
    }
    context.WeaponsComponent->Shoot();
}

void WeaponLightMelee::DrawWeapon() {
    context.CharacterSkin->ShootMod.Set(ClipSpeed(view->ShootAnimClip.Length, FireRate()));
    Show();
    Shoot();
}

void WeaponLightMelee::Shoot() {
    context.WeaponsComponent->Shoot();
}

}  // namespace Tavrin::Ostra::Client
