/*
 * Turns presses on the battle's buttons into commands to CharacterControl, and keeps the weapon
 * picker in step with the player's slots. Init must run before the view is first shown, since it
 * sets the player that the picker is built from. Consumables, the blow and weapon changes pass
 * through CanAct, while jumping and crouching go straight to the control. The picker has entries
 * only while the view is shown: showing builds them, ReinitUIView rebuilds them, and hiding drops
 * them.
 */
#include "client/battle_hud/controls/ui_battle_controls_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_hud/controls/consumable_guard.h"
#include "client/battle_model/model/player_self_model.h"
#include "client/core/resources/resource_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {
namespace {

// Works by exclusion: a weapon type that is not one of these three counts as primary, and so would
// a newly added one.
bool IsPrimary(const PlayerWeaponSlotModel& slot) {
    const WeaponType type = slot.PlayerWeaponModel->Content().weaponType;
    return type != WeaponType::HardMelee && type != WeaponType::LightMelee && type != WeaponType::Pistol;
}

// Spare cartridges are enough: 0 in the barrel and 30 left still counts as having ammunition.
bool HasAmmunition(const PlayerWeaponSlotModel& slot) {
    const PlayerDynamicWeaponModel& state = *slot.PlayerDynamicWeaponModel;
    return state.AmmoInBarrelNow.Get() > 0 || state.CartridgeIsLeft.Get() > 0;
}

// Drops the event's data, so that a press fits wherever an Observable<> is expected, just as
// OnUsed does.
Observable<> Presses(ui::Button& button) {
    return button.Pointer().Pressed.Select([] { return Unit{}; });
}

}  // namespace

UIBattleControlsView::UIBattleControlsView(ui::Element& doubleTapArea)
    : rightDoubleClickButton(ui::Attach<UIDoubleClickButton>(doubleTapArea)) {}

void UIBattleControlsView::Init(std::shared_ptr<PlayerSelfModel> player) {
    playerSelfModel = std::move(player);
    const PlayerSelfVisualController& character = *playerSelfModel->SelfVisualController();
    control = character.CharacterControl();

    disposable += Presses(jumpButton).Subscribe([this] { JumpButtonHandler(); });
    disposable += character.CharacterWeapons().ReinitUIView.Subscribe([this] { RebuildPicker(); });
    disposable += Presses(crouchButton).Subscribe([this] { control->ToggleCrouch(); });
    UnlessBusy(medkitConsumablesButton.OnUsed, &CharacterControl::UseMedKit);
    UnlessBusy(grenadeConsumablesButton.OnUsed, &CharacterControl::UseGranade);
    disposable +=
        playerSelfModel->MeleeModel.CanHit.Subscribe([this](bool canHit) { meleeAttackButton.SetActive(canHit); });
    UnlessBusy(Presses(meleeAttackButton), &CharacterControl::MeleeAttack);
    disposable += WeaponSwitcher.Selected.Subscribe([this](const auto& selected) { OnWeaponSelected(*selected); });
    medkitConsumablesButton.Init(playerSelfModel->ConsumableItemsModel.Medkits());
    grenadeConsumablesButton.Init(playerSelfModel->ConsumableItemsModel.Grenade());
    disposable += rightDoubleClickButton.DoubleTap.Subscribe([this] {
        if (CanAct()) SwapBeforeWeapon();
    });
}

void UIBattleControlsView::Deinit() {
    disposable.Clear();
    WeaponSwitcher.Deinit();
    medkitConsumablesButton.Deinit();
    grenadeConsumablesButton.Deinit();
}

void UIBattleControlsView::OnShown() {
    shown = true;
    RebuildPicker();
}

void UIBattleControlsView::OnHidden() {
    shown = false;
    WeaponSwitcher.Deinit();
}

bool UIBattleControlsView::CanAct() const {
    return control && !IsUsingConsumable(playerSelfModel->ConsumableItemsModel);
}

// CanAct is asked at each request, not when subscribing. A refused request is dropped, not kept
// for later.
void UIBattleControlsView::UnlessBusy(const Observable<>& request, void (CharacterControl::*action)()) {
    disposable += request.Subscribe([this, action] {
        if (CanAct()) (*control.*action)();
    });
}

std::vector<UIBattleControlsView::Slot> UIBattleControlsView::PrimarySlots() const {
    // This vector is a copy, so erasing from it leaves the model's slots as they are.
    std::vector<Slot> slots = playerSelfModel->WeaponsModel.Slots.Items();
    std::erase_if(slots, [](const Slot& slot) { return !IsPrimary(*slot); });
    return slots;
}

void UIBattleControlsView::RebuildPicker() {
    // ReinitUIView can fire while the view is hidden; the entries then wait for OnShown, which
    // calls this again.
    if (!shown) return;
    std::vector<std::shared_ptr<UIBattleWeaponSwitcherModel>> validSlots;
    for (const Slot& slot : PrimarySlots()) {
        validSlots.push_back(std::make_shared<UIBattleWeaponSwitcherModel>(playerSelfModel, slot));
    }
    WeaponSwitcher.Init(validSlots);
    // The number keys choose the picker's entries in order; the hint names as many as there are.
    slotKeys.SetText(validSlots.size() > 1 ? fmt::format("1-{}", validSlots.size()) : "1");
    ShowWeaponInHand();
}

// Like the ammunition beside it, the picture stays through a quick blow.
void UIBattleControlsView::ShowWeaponInHand() {
    const PlayerWeaponsModel& weapons = playerSelfModel->WeaponsModel;
    const Slot slot = weapons.FindSlotModel(weapons.CurrentSlot.Get());
    if (!slot || slot->PlayerWeaponModel->Content().weaponType == WeaponType::LightMelee) return;
    ResourceSystem::Instance().SetPictureAsync(weaponInHand, slot->PlayerWeaponModel->Content().weaponOrthoPictureId);
}

// For a crouching character a press only toggles the crouch, so jumping takes another press.
void UIBattleControlsView::JumpButtonHandler() {
    const bool crouching = control->GetNode().Require<CharacterMovement>().Crouch.Get();
    crouching ? control->ToggleCrouch() : control->Jump();
}

void UIBattleControlsView::OnWeaponSelected(const UIBattleWeaponSwitcherModel& selectedWeapon) {
    if (!CanAct() || selectedWeapon.IsCurrent()) return;
    // Looks the weapon up among the slots of this moment, so the control gets the slot type it has
    // now. The first match wins, and if the weapon is gone nothing is sent.
    for (const Slot& slot : playerSelfModel->WeaponsModel.Slots) {
        if (slot->PlayerWeaponModel->WeaponContentId == selectedWeapon.Slot->PlayerWeaponModel->WeaponContentId) {
            return control->SwapWeapon(slot->SlotType);
        }
    }
}

// Prefers the slot used before, if it is a different one with ammunition. Failing that, it steps
// through the loaded primary slots, which also covers a previous weapon that has run dry.
void UIBattleControlsView::SwapBeforeWeapon() {
    const PlayerWeaponsModel& weapons = playerSelfModel->WeaponsModel;
    const WeaponSlotType current = weapons.CurrentSlot.Get();
    const Slot before = weapons.FindSlotModel(weapons.BeforeSlot.Get());
    if (before && before->SlotType != current && HasAmmunition(*before)) return control->SwapWeapon(before->SlotType);

    std::vector<Slot> loaded = PrimarySlots();
    std::erase_if(loaded, [](const Slot& slot) { return !HasAmmunition(*slot); });
    if (loaded.empty()) return;
    auto next = std::ranges::find(loaded, current, &PlayerWeaponSlotModel::SlotType);
    // With A, B and C loaded, A leads to B and C wraps round to A. A current slot that is not in
    // the list, such as a pistol's, also leads to A. The test for the end must come before the
    // increment, because the end cannot be advanced.
    if (next == loaded.end() || ++next == loaded.end()) next = loaded.begin();
    control->SwapWeapon((*next)->SlotType);
}

}  // namespace Tavrin::Ostra::Client
