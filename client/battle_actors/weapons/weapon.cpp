/*
 * Runs a weapon from its draw until it is put away. DrawWeapon waits out the draw time and calls
 * Active, which starts the fire loop, the animation and a target check for every frame.
 * CheckTarget turns the ray under the crosshair and the fire button into one shooting request; the
 * fire loop answers it with StartShoot, which leaves the shot itself to the subclass's Shoot.
 * Running work sits in disposable and pause, so Deinit ends it together.
 */
#include "client/battle_actors/weapons/weapon.h"

#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/tags.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/system_battle_config.h"
#include "common/content/weapon_content.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float TargetCheckRange = 100;
constexpr float FireDistanceOffset = 0.4F;
constexpr float PistolSwitchDistance = 10;

}  // namespace

void Weapon::Init(WeaponContext wiring) {
    context = std::move(wiring);
    view = &GetNode().Require<WeaponView>();
    layer = context.SystemBattleConfig->HitZoneLayerMask;
    PostInit();
}

void Weapon::Deinit() {
    disposable.Clear();
    pause.Dispose();
}

void Weapon::Show() {
    GetNode().SetActive(true);
    context.CharacterSkin->WeaponId.Set(PlayerWeaponModel().Content().animatorIdKey);
    context.CharacterSkin->WeaponType.Set(PlayerWeaponModel().Content().animatorTypeKey);
}

void Weapon::DrawWeapon() {
    const Millis drawTime(PlayerWeaponModel().Content().drawTime);
    PlayerDynamicWeaponModel().BlockShooting.Set(true);
    context.CharacterSkin->DrawMod.Set(ClipSpeed(view->DrawAnimClip.Length, drawTime));
    Show();
    disposable += Timer(drawTime).Subscribe([this] {
        PlayerDynamicWeaponModel().BlockShooting.Set(false);
        Active();
    });
}

void Weapon::Disable() {
    CharacterSkin& skin = *context.CharacterSkin;
    skin.WeaponId.Set(-1);
    skin.WeaponType.Set(-1);
    skin.Shooting.Set(false);
    skin.ResetWeapons.Emit();
    // Reset before Deinit, while the subscription made in Active can still carry the change to the
    // arsenal's IsReloading.
    PlayerDynamicWeaponModel().Reloading.Set(false);
    GetNode().SetActive(false);
    Deinit();
    PlayerDynamicWeaponModel().OnDisableProp.Emit();
}

void Weapon::Active() {
    auto& state = PlayerDynamicWeaponModel();
    PlayerWeaponsModel& arsenal = *context.WeaponsModel;
    state.ShootProp.Set(false);
    state.Reloading.Set(false);
    // Deinit may have dropped the pause between two shots, leaving this false with nothing to set
    // it again. Without this line the weapon would not fire after its next draw.
    state.ShootReady.Set(true);
    arsenal.IsSwapping.Set(false);
    arsenal.IsShooting.Set(false);
    disposable += state.Reloading.Subscribe([&arsenal](bool reloading) { arsenal.IsReloading.Set(reloading); });
    PistolSwitchTrigger.Set(false);

    StartFireLoop();
    Animate();
    disposable += EveryFrame().Subscribe([this] { CheckTarget(); });
}

// A shot ends the readiness, and its return fires the next shot if the request still holds.
void Weapon::StartFireLoop() {
    auto& state = PlayerDynamicWeaponModel();
    disposable += state.ShootReady.Where(std::logical_not()).Subscribe([this, &state] {
        // The rate is read anew for each shot and is a time in milliseconds: 100 allows at most
        // ten shots a second.
        pause = Timer(FireRate()).Subscribe([&state] { state.ShootReady.Set(true); });
    });
    // StartShoot clears ShootReady at once, so the change it causes fails this test and does not
    // fire a second shot.
    disposable += Merge(state.Shooting(), state.ShootReady).Subscribe([this, &state] {
        if (state.Shooting().Get() && state.ShootReady.Get()) StartShoot();
    });
}

void Weapon::Animate() {
    auto& state = PlayerDynamicWeaponModel();
    CharacterSkin& skin = *context.CharacterSkin;
    // The last cartridge plays as a single shot.
    disposable += Merge(state.Shooting(), state.AmmoInBarrelNow).Subscribe([&skin, &state] {
        skin.Shooting.Set(state.Shooting().Get() && state.AmmoInBarrelNow.Get() > 1);
    });
    disposable += state.OnShoot.Subscribe([&skin] { skin.SingleShoot.Emit(); });
    // Set once per draw, unlike the pause between shots, which follows the current rate.
    skin.ShootMod.Set(ClipSpeed(view->ShootAnimClip.Length, FireRate()));
}

void Weapon::SetShooting(bool val) {
    context.WeaponsModel->IsShooting.Set(val);
    PlayerDynamicWeaponModel().ShootProp.Set(val);
}

void Weapon::StartShoot() {
    PlayerDynamicWeaponModel().ShootReady.Set(false);
    if (context.StartShootPoint) Shoot();
}

void Weapon::CheckTarget() {
    if (!context.StartShootPoint) return;
    auto& state = PlayerDynamicWeaponModel();
    const Node& eye = *context.StartShootPoint;
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), TargetCheckRange, layer);

    bool enemyInRange = false;
    if (hit && (hit->Tag() == Tags::HitZone || hit->Tag() == Tags::AutoShootTrigger)) {
        // The offset makes a target count as farther away than the ray says. A hit at 9.8 with a
        // range of 10 gives 10.2, so Distance becomes about 0.2 and an enemy there is out of
        // range.
        const float distance = hit->Distance + FireDistanceOffset;
        const float range = Parameter(ParameterType::Range_2);
        const bool isTarget = IsEnemy(hit->GetNode());
        enemyInRange = isTarget && distance < range;
        state.Distance.Set(distance - range);
        // Only an enemy beyond the range forbids the shot; a struck character who is no enemy
        // leaves it allowed.
        state.CanShoot.Set(!isTarget || enemyInRange);
        PistolSwitchTrigger.Set(isTarget && distance < PistolSwitchDistance && context.WeaponsModel->IsReloading.Get());
    } else {
        PistolSwitchTrigger.Set(false);
        if (hit) state.CanShoot.Set(true);
    }
    const bool wanted = context.WeaponsModel->AutoShooting.Get() ? enemyInRange : HandleShoot.Get();
    // HoldFire overrides both the button and automatic fire. As the request is worked out anew
    // each frame, automatic fire ends with the first check that finds no enemy in range.
    SetShooting(wanted && !context.WeaponsModel->HoldFire.Get());
}

// The struck node must carry the data provider, which is why CheckTarget looks at the tag first. A
// provider without a player model counts as no enemy.
bool Weapon::IsEnemy(const Node& struck) const {
    const auto& owner = struck.Require<CharacterPlayerModelDataProvider>().PlayerModel;
    return owner && context.BattleModel && context.BattleModel->FindEnemy(owner->PlayerId);
}

std::optional<RaycastHit> Weapon::Trace(Vec3 direction, float range) const {
    return Physics::Raycast(context.StartShootPoint->Position(), direction, range,
                            context.SystemBattleConfig->HitZoneLayerMask);
}

void Weapon::Hit(const Node& zone, Vec3 hitPosition, Vec3 hitDirection) {
    if (!IsEnemy(zone)) return;
    const auto& hitZone = zone.Require<CharacterHitZone>();
    // The reported distance runs from the camera to the zone's node, not to hitPosition.
    context.WeaponsComponent->Hit(hitZone.CharacterPlayerModelDataProvider().PlayerModel->PlayerId,
                                  glm::distance(context.StartShootPoint->Position(), zone.Position()),
                                  PlayerWeaponModel().WeaponContentId, hitZone.ZoneType(), hitPosition, hitDirection);
}

float Weapon::ClipSpeed(float clipSeconds, Duration time) {
    // A clip of 1.5 seconds that must fit into 0.5 plays at speed 3. A time of zero or less gives
    // normal speed and avoids the division.
    return time > 0s ? clipSeconds / static_cast<float>(time.count()) : 1;
}

}  // namespace Tavrin::Ostra::Client
