/*
 * Picks one of three crosshairs for the weapon in the current slot and feeds it from the player's
 * model. Init listens for kills, slot changes, scope and hits; a slot change leads through
 * OnSlotChanged to SelectCross, which ties the chosen cross to that weapon's shots and to the
 * player's run, accuracy and aim target. Those ties are cleared at each selection, while the
 * listeners set up by Init last until Deinit. A hit starts a timed flash that ends by itself or
 * when the scope changes.
 */
#include "client/battle_hud/crosshair/ui_battle_crosshair_view.h"

#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/weapon_kinds.h"
#include "client/battle_model/model/events_data.h"
#include "client/battle_model/model/player_self_model.h"
#include "client/core/events/events_system.h"
#include "common/content/weapon_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr Duration HitFlashTime = 500ms;
constexpr Color HitColor{1, 0, 0, 1};

}  // namespace

void UIBattleCrosshairView::Init(std::shared_ptr<PlayerSelfModel> player) {
    playerSelfModel = std::move(player);
    for (UIBattleCross* cross : {&battleCrossAutomitic, &battleCrossShotGun, &battleCrossRifle}) cross->Deinit();
    battleWeaponDistanceView.Deinit();

    disposable += EventsSystem::Instance().GetEvent<EventsData::PlayerDeadEvent>().Subscribe([this](const auto& death) {
        if (death.AttackerId != playerSelfModel->PlayerId) return;
        killAnimation.SetAlpha(1);
        killAnimation.Play("kill-mark");
    });
    const PlayerWeaponsModel& weapons = playerSelfModel->WeaponsModel;
    disposable += weapons.CurrentSlot.Subscribe(
        [this, &weapons](WeaponSlotType slot) { OnSlotChanged(weapons.FindSlotModel(slot).get()); });
    disposable += weapons.Scope.Subscribe([this](bool scope) { OnScope(scope); });
    disposable += weapons.OnHit.Subscribe([this] { OnTargetDamaged(); });
}

void UIBattleCrosshairView::Deinit() {
    hitFlash.Dispose();
    weaponDisposable.Clear();
    disposable.Clear();
}

void UIBattleCrosshairView::OnSlotChanged(const PlayerWeaponSlotModel* slot) {
    battleAutoshootingProgress.Deinit();
    battleWeaponDistanceView.Deinit();
    const PlayerSelfVisualController* const character = playerSelfModel->SelfVisualController();
    // An empty slot or an absent character ends here with the gauges already unbound; SelectCross
    // relies on both being present.
    if (!slot || !character) return;

    SelectCross(*slot);
    if (const auto* rifle = dynamic_cast<WeaponRifle*>(character->CharacterWeapons().CurrentWeapon.Get().Get())) {
        battleAutoshootingProgress.Init(*rifle);
    }
    battleWeaponDistanceView.Init(slot->PlayerDynamicWeaponModel);
}

UIBattleCross& UIBattleCrosshairView::CrossFor(WeaponType type) const {
    if (type == WeaponType::ShGun) return battleCrossShotGun;
    return type == WeaponType::Rifle ? battleCrossRifle : battleCrossAutomitic;
}

void UIBattleCrosshairView::SelectCross(const PlayerWeaponSlotModel& slot) {
    // The old callbacks hold a reference to the old cross, so they go before it is put away;
    // otherwise the old weapon could still move it.
    weaponDisposable.Clear();
    if (currentCross) currentCross->Deinit();
    currentCross = &CrossFor(slot.PlayerWeaponModel->Content().weaponType);

    UIBattleCross& cross = *currentCross;
    const ObservableValue<float>& accuracyMod = playerSelfModel->WeaponsModel.AccuracyMod;
    cross.Init();
    cross.SetLimitsBySlipAngle(slot.PlayerWeaponModel->GetParameterValue(ParameterType::SlipAngle));
    // With no target, an AccuracyMod of 1.5 gives 0.5 and half the maximum width; 1 gives 0 and
    // the cross falls to its smallest size.
    cross.SetAccuracy(accuracyMod.Get() - 1);

    const Handle<const ObservableValue<bool>> run = playerSelfModel->SelfVisualController()->CharacterMovement().Run();
    weaponDisposable += slot.PlayerDynamicWeaponModel->OnShoot.Subscribe([&cross] { cross.Shoot(); });
    weaponDisposable += run->Subscribe([&cross](bool running) { cross.SetRun(running); });
    weaponDisposable += accuracyMod.Subscribe([&cross, run](float value) {
        // The handle is tested first because the character may be gone while the model still
        // reports accuracy.
        if (run && !run->Get()) cross.SetAccuracy(value - 1);
    });
    const auto& applicant = playerSelfModel->AutoAimModel.ApplicantTarget;
    // The current target is applied at once; Skip(1) then drops that same value from the
    // subscription, so that later changes turn the cross gradually.
    cross.SetForceTarget(applicant.Get() != nullptr);
    weaponDisposable +=
        applicant.Skip(1).Subscribe([&cross](const auto& target) { cross.SetTarget(target != nullptr); });
}

void UIBattleCrosshairView::OnScope(bool scope) {
    if (currentCross) currentCross->Active(!scope);
    EndHitFlash();
}

void UIBattleCrosshairView::OnTargetDamaged() {
    if (playerSelfModel->WeaponsModel.Scope.Get()) {
        crossHitsInScope.SetAlpha(1);
    } else if (currentCross) {
        currentCross->SetColor(HitColor);
    }
    // Assigning a new timer replaces the running one: a second hit 300 ms after the first keeps
    // the flash until 800 ms.
    hitFlash = Timer(HitFlashTime).Subscribe([this] { EndHitFlash(); });
}

void UIBattleCrosshairView::EndHitFlash() {
    hitFlash.Dispose();
    crossHitsInScope.SetAlpha(0);
    if (currentCross) currentCross->SetColor(Color());
}

}  // namespace Tavrin::Ostra::Client
