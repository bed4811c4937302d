/*
 * Runs a bot's weapon as a chain of reactions on the shared weapon state. After the draw delay
 * Active subscribes to that state and starts the first reload; from then on CheckTarget looks
 * along the muzzle each frame and sets ShootProp. A shot goes off when Shooting() and ShootReady
 * are both true, and the pause timer raises ShootReady again for the next one. The shot lowers the
 * ammunition, and an empty barrel starts another reload. Init must come before the other calls, as
 * it supplies the state they work on.
 */
#include "client/battle_actors/bots/weapon_bot.h"

#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/tags.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/system_battle_config.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int Magazine = 30;
constexpr Duration ShotPause = 100ms;
constexpr Duration ReloadTime = 2s;
constexpr Duration DrawTime = 300ms;
constexpr float SightRange = 100;
constexpr float ShotRange = 70;

}  // namespace

void WeaponBot::Init(Node& shootPoint, std::shared_ptr<PlayerDynamicWeaponModel> playerDynamicWeaponModel,
                     const BattleModel& battle, const SystemBattleConfig& config, PlayerModelBase& playerModel,
                     BattleProxySystem& battleProxySystem, CharacterSkin& skin) {
    startShootPoint = shootPoint;
    state = std::move(playerDynamicWeaponModel);
    battleModel = battle;
    owner = playerModel.shared_from_this();
    gateway = battleProxySystem;
    layer = config.HitZoneLayerMask;
    view = GetNode().Require<WeaponRangeView>();
    view->Init(skin);

    PlayerWeaponsModel& weapons = owner->WeaponsModel;
    weapons.Slots.Clear();
    for (const auto& weapon : weapons.Weapons) {
        // Slots are numbered from 1 in the order of the weapons, and all share the one state,
        // ammunition included.
        const auto slotType = static_cast<WeaponSlotType>(weapons.Slots.Count() + 1);
        weapons.Slots.Add(std::make_shared<PlayerWeaponSlotModel>(slotType, state, weapon));
    }
    ReInit();
    timeCache.Reset();
}

void WeaponBot::Deinit() {
    StopAutoShooting();
    pause.Dispose();
    reload.Dispose();
    disposable.Clear();
}

void WeaponBot::DrawWeapon() {
    state->BlockShooting.Set(true);
    GetNode().SetActive(true);
    disposable += Timer(DrawTime).Subscribe([this] {
        state->BlockShooting.Set(false);
        Active();
    });
}

void WeaponBot::Disable() {
    // Deinit drops the reload timer that would have cleared this flag, so it is cleared here.
    state->Reloading.Set(false);
    GetNode().SetActive(false);
    Deinit();
    state->OnDisableProp.Emit();
}

void WeaponBot::ReInit() {
    state->SetAmmo(Magazine, Magazine);
}

void WeaponBot::Reload() {
    state->Reloading.Set(true);
    state->BlockShooting.Set(true);
    // A call during a reload replaces the timer and starts the 2 seconds again.
    reload = Timer(ReloadTime).Subscribe([this] {
        // Filled before BlockShooting falls, so a listener to that flag already finds 30 rounds.
        // No reserve is reduced.
        state->AmmoInBarrelNow.Set(Magazine);
        state->Reloading.Set(false);
        state->BlockShooting.Set(false);
    });
}

// Only asks: the handler set up in Active does the reload, and only if the barrel holds fewer than
// 30 rounds.
void WeaponBot::TryReload() {
    if (!state->Reloading.Get()) state->ReloadProp.Emit();
}

void WeaponBot::SetShooting(bool val) {
    state->ShootProp.Set(val);
}

void WeaponBot::StartAutoShooting() {
    targetCheck = EveryFrame().Subscribe([this] { CheckTarget(); });
}

float WeaponBot::GetParameterValue(ParameterType parameterType) const {
    return FirstWeapon().GetParameterValue(parameterType);
}

const PlayerWeaponModel& WeaponBot::FirstWeapon() const {
    return *owner->WeaponsModel.GetSlotModel(WeaponSlotType::First)->PlayerWeaponModel;
}

void WeaponBot::Active() {
    state->ShootProp.Set(false);
    state->Reloading.Set(false);
    state->ShootReady.Set(true);

    // Whichever of the two turns true last fires the shot. While a target is held, ShootReady
    // comes back 100 ms after each shot, so 30 rounds last about 3 seconds.
    disposable += Merge(state->Shooting(), state->ShootReady).Subscribe([this] {
        if (state->Shooting().Get() && state->ShootReady.Get()) StartShoot();
    });
    disposable += state->ReloadProp.Subscribe([this] {
        if (state->AmmoInBarrelNow.Get() < Magazine) Reload();
    });
    disposable += state->AmmoInBarrelNow.Subscribe([this](int ammo) {
        if (ammo <= 0) Reload();
    });
    StartAutoShooting();
    Reload();
}

// Once it has found a target, a bot keeps firing for up to a second without looking again.
void WeaponBot::CheckTarget() {
    const Node& muzzle = *startShootPoint;
    if (!timeCache.IsExpired(&muzzle) && timeCache.GetLastStatus(&muzzle)) return SetShooting(true);

    const auto hit = Physics::Raycast(muzzle.Position(), muzzle.Forward(), SightRange, layer);
    // Nothing in view and no shooting leaves nothing to change; if the bot was shooting, the code
    // below records the miss and stops it.
    if (!hit && !state->ShootProp.Get()) return;

    const bool fire = hit && IsTarget(*hit);
    timeCache.UpdateCache(&muzzle, fire);
    SetShooting(fire);
}

bool WeaponBot::IsTarget(const RaycastHit& hit) const {
    if (hit.Tag() != Tags::HitZone && hit.Tag() != Tags::AutoShootTrigger) return false;
    return hit.Distance < GetParameterValue(ParameterType::Range_2) &&
           hit.GetNode().Require<CharacterPlayerModelDataProvider>().PlayerModel->Team != owner->Team;
}

void WeaponBot::StartShoot() {
    pause = Timer(ShotPause).Subscribe([this] { state->ShootReady.Set(true); });
    // Lowered before the shot, so a change that the shot causes in Shooting() cannot fire a second
    // one from within it.
    state->ShootReady.Set(false);
    Shoot();
}

void WeaponBot::Shoot() {
    view->Shoot();
    state->OnShoot.Emit();

    if (const auto hit = Physics::Raycast(startShootPoint->Position(), startShootPoint->Forward(), ShotRange, layer)) {
        BulletImpact impact{.Type = ImpactType::Other, .Position = hit->Point, .Rotation = LookRotation(hit->Normal)};
        if (hit->Tag() == Tags::HitZone) {
            Hit(*hit);
            impact = {.Type = ImpactType::Character, .Position = hit->Point};
        }
        PoolSystem::Instance().RentBulletImpact.Emit(impact);
        view->ShootTrail(hit->Point);
    }
    // Comes last, because going from 1 to 0 starts the reload through the subscription in Active.
    state->AmmoInBarrelNow.Set(state->AmmoInBarrelNow.Get() - 1);
}

void WeaponBot::Hit(const RaycastHit& hit) {
    const auto& zone = hit.GetNode().Require<CharacterHitZone>();
    const auto target = battleModel->FindPlayer(zone.CharacterPlayerModelDataProvider().PlayerModel->PlayerId);
    // A shot at a teammate, or at a player the battle model does not find, is shown but not
    // reported.
    if (!target || target->Team == owner->Team) return;

    const float distance = glm::distance(startShootPoint->Position(), hit.GetNode().Position());
    gateway->Hit(owner->PlayerId, target->PlayerId, distance, FirstWeapon().WeaponContentId, zone.ZoneType(), hit.Point,
                 -hit.Normal);
}

}  // namespace Tavrin::Ostra::Client
