/*
 * Wires the local player's components together for one life, mostly through subscriptions that
 * feed the movement, camera, skin and sound from the weapons model. Init sets up these links,
 * PostInit then puts a weapon in the hands, and Deinit drops every link at once by clearing
 * `commonDisposable`. Timers that give the hands back after a medkit or grenade are in the same
 * group, so they end with the life too. Only `savedSlot` is meant to carry over, and it decides
 * the weapon of the next life.
 */
#include "client/battle_actors/character/character_player_self.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_auto_aim.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/consumables/character_consumables.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_model/model/player_self_model.h"
#include "common/content/weapon_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

// Passed to SetFov while running without the scope; 1 is the value for walking or standing.
constexpr float RunFov = 0.95F;

}  // namespace

CharacterPlayerSelf::CharacterPlayerSelf()
    : weapons(GetNode().Require<CharacterWeapons>()),
      movement(GetNode().Require<CharacterMovement>()),
      rotation(GetNode().Require<CharacterRotation>()),
      autoAim(GetNode().Require<CharacterAutoAim>()) {}

void CharacterPlayerSelf::Init(PlayerSelfModel& playerSelfModel, BattleCamera& camera) {
    // The model and camera are stored before the Follow methods run, because FollowScope reads the
    // model as soon as it is called.
    playerModel = playerSelfModel.shared_from_this();
    battleCamera = camera;
    rotation.SetRotationJoing(skin.FirstPersonView->Main);
    autoAim.SetRotationJoing(skin.FirstPersonView->Main);

    FollowWeapons(playerSelfModel);
    MirrorMotion(movement, rotation);
    FollowScope();
    LimitWalking(playerSelfModel);
    commonDisposable +=
        rotation.ResultRotateHorizontal.Subscribe([this](float turn) { skin.LookHorizontalDelta.Set(turn); });
    commonDisposable +=
        rotation.ResultRotateVertical.Subscribe([this](float turn) { skin.LookVerticalDelta.Set(turn); });
}

void CharacterPlayerSelf::FollowWeapons(PlayerSelfModel& playerSelfModel) {
    PlayerWeaponsModel& arsenal = playerSelfModel.WeaponsModel;
    commonDisposable += playerSelfModel.AutoAimModel.ApplicantTarget.Subscribe(
        [&arsenal](const auto& candidate) { arsenal.IsTarget.Set(candidate != nullptr); });
    commonDisposable += arsenal.OnHit.Subscribe([this](HitZoneType zone) { audio.PlayHit(zone); });
    commonDisposable += arsenal.CurrentSlot.Subscribe([this, &arsenal](WeaponSlotType slot) {
        // With no slot selected, the saved slot and the speed buff stay those of the last weapon
        // held.
        if (slot == WeaponSlotType::None) return;
        savedSlot = slot;
        movement.SetWeaponBuff(arsenal.GetSlotModel(slot)->PlayerWeaponModel->Content().speedBuff);
    });
    // Accuracy is pushed into the model when crouch, scope or motion changes, so whoever reads
    // AccuracyMod need not know about stance.
    commonDisposable += Merge(movement.Crouch, arsenal.Scope, movement.IsMoving()).Subscribe([this, &arsenal] {
        arsenal.AccuracyMod.Set(
            CalculateAccuracy(movement.Crouch.Get(), arsenal.Scope.Get(), movement.IsMoving().Get()));
    });
}

// Two subscriptions share the field of view. The first sets it for running or walking and stands
// back while the scope is up; the second sets the weapon's own value when the scope goes up.
// Lowering the scope triggers the first again, which restores 0.95 or 1.
void CharacterPlayerSelf::FollowScope() {
    const ObservableValue<bool>& scope = playerModel->WeaponsModel.Scope;
    commonDisposable += Merge(movement.Run(), scope).Subscribe([this, &scope] {
        if (!battleCamera || playerModel->HealthModel.IsDead.Get() || scope.Get()) return;
        battleCamera->SetFov(movement.Run().Get() ? RunFov : 1);
    });
    commonDisposable += scope.Where(std::identity()).Subscribe([this] {
        battleCamera->SetFov(GetCurrentWeaponParameter(ParameterType::ScopeFov).value_or(1));
        autoAim.ForceAim();
    });
}

void CharacterPlayerSelf::LimitWalking(PlayerSelfModel& playerSelfModel) {
    const PlayerWeaponsModel& arsenal = playerSelfModel.WeaponsModel;
    // The subscription below captures this pointer by value, and so keeps the item alive for as
    // long as it may read it.
    const auto medkits = playerSelfModel.ConsumableItemsModel.Medkits();
    Expect(medkits != nullptr, "The player has no medkit item.");
    commonDisposable +=
        Merge(arsenal.Scope, arsenal.IsShooting, medkits->IsUsingVisually, arsenal.IsReloading, arsenal.IsSwapping)
            .Subscribe([this, &arsenal, medkits] {
                movement.SetWalkLimited(arsenal.Scope.Get() || arsenal.IsShooting.Get() ||
                                        medkits->IsUsingVisually.Get() || arsenal.IsReloading.Get() ||
                                        arsenal.IsSwapping.Get());
            });
}

void CharacterPlayerSelf::PostInit() {
    skin.SetMode(SkinView::ViewType::FirstPerson);
    weapons.ChangeCurrentSlot(SlotForNewLife());
    weapons.ReinitUIView.Emit();
    PlayFootsteps();
    // The first value is dropped, so that starting a life on the ground makes no landing sound;
    // only a later return to the ground does.
    commonDisposable += skin.IsGrounded.Skip(1).Where(std::identity()).Subscribe([this] { audio.PlayLand(); });
}

// Falls back to the first slot if the saved one is no longer in the arsenal, or if it holds a
// pistol or light melee weapon. A player who died with any other type in hand starts with that
// slot again.
WeaponSlotType CharacterPlayerSelf::SlotForNewLife() const {
    const auto slot = playerModel->WeaponsModel.FindSlotModel(savedSlot);
    if (!slot) return WeaponSlotType::First;
    const WeaponType type = slot->PlayerWeaponModel->Content().weaponType;
    return type == WeaponType::LightMelee || type == WeaponType::Pistol ? WeaponSlotType::First : savedSlot;
}

void CharacterPlayerSelf::Deinit() {
    skin.SetMode(SkinView::ViewType::ThirdPerson);
    if (battleCamera) battleCamera->ResetFov();
    movement.Move(Vec2(0));
    // This also cancels a pending OccupyHands timer, so the hidden weapon is not brought back by
    // it; PostInit selects a slot for the next life instead.
    commonDisposable.Clear();
}

void CharacterPlayerSelf::ForceDeinit() {
    Deinit();
    // Runs after Deinit has changed the view mode, so that the view switched off is the one now
    // current.
    if (const auto& view = skin.CurrentView.Get()) view->Toggle(false);
}

// The weapon's own parameter gives the base, and stance shifts it. With the fallback values,
// crouching still without the scope gives 1.0 + 0.25 = 1.25, while moving upright with the scope
// gives 0.25 - 0.35 = -0.1, so callers must cope with results outside 0 to 1.
float CharacterPlayerSelf::CalculateAccuracy(bool crouch, bool scope, bool ismoving) const {
    const float base = scope ? GetCurrentWeaponParameter(ParameterType::Accuracy_reversed_in_scope).value_or(0.25F)
                             : GetCurrentWeaponParameter(ParameterType::Accuracy_reversed_out_scope).value_or(1.0F);
    if (crouch) return base + (ismoving ? 0.175F : 0.25F);
    return base + (ismoving ? -0.35F : 0);
}

void CharacterPlayerSelf::UseMedkit(ConsumablesController& medkits, Duration duration) {
    medkits.SetVisible(true);
    skin.UseMedKit.Emit();
    OccupyHands(medkits, duration);
}

void CharacterPlayerSelf::ThrowGrenade(ConsumablesController& grenades, Duration duration) {
    grenades.SetVisible(true);
    skin.ThrowGrenade.Emit();
    OccupyHands(grenades, duration);
}

// The timer ends with this life, and so before the controller does.
void CharacterPlayerSelf::OccupyHands(ConsumablesController& consumable, Duration duration) {
    weapons.HideWeapon();
    commonDisposable += Timer(duration).Subscribe([this, &consumable] {
        // For a grenade this usually repeats what its controller did at the moment of release; for
        // a medkit it is what takes the item out of view.
        consumable.SetVisible(false);
        weapons.RepairHiddenSlot();
    });
}

}  // namespace Tavrin::Ostra::Client
