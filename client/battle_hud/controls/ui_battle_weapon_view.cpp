/*
 * Drives the firing controls and the ammunition readout for the firearm in hand. A change of the
 * current weapon reaches OnChangeWeapon, which unbinds the range view and binds it to the new
 * firearm; from there presses go to the weapon, and its ammunition comes back to the text, the
 * fill and the warning. Subscriptions tied to one weapon sit in a group that Deinit clears, while
 * the count of pressed triggers lives as long as the view. A second Init therefore needs a Deinit
 * before it, or the old callbacks would keep running.
 */
#include "client/battle_hud/controls/ui_battle_weapon_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/weapon_range.h"
#include "client/battle_hud/controls/consumable_guard.h"
#include "client/battle_model/model/player_self_model.h"
#include "common/content/weapon_content.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float LowShare = 0.5F;
constexpr float VeryLowShare = 0.3F;
// A magazine of 2 or fewer gets no warning, as 1 round of 2 is already a share of 0.5 and would
// raise it after one shot.
constexpr float SmallestWarnedMagazine = 2;

}  // namespace

UIBattleWeaponRangeView::UIBattleWeaponRangeView() {
    for (ui::Button* trigger : {&shootButton, &shootAltButton}) {
        // Kept in whileAlive and not in disposable: a release that came between two weapons would
        // otherwise be missed and the count would stay above zero. Two held buttons count 2, so
        // letting go of one leaves 1 and the fire goes on.
        whileAlive +=
            trigger->Pointer().Pressed.Subscribe([this] { fingersOnTriggers.Set(fingersOnTriggers.Get() + 1); });
        whileAlive +=
            trigger->Pointer().Released.Subscribe([this] { fingersOnTriggers.Set(fingersOnTriggers.Get() - 1); });
    }
}

void UIBattleWeaponRangeView::Init(std::shared_ptr<PlayerSelfModel> player, WeaponRange& weapon) {
    playerSelfModel = std::move(player);
    weaponRange = weapon;
    disposable += playerSelfModel->WeaponsModel.AutoShooting.Subscribe([this](bool automatic) {
        shootButton.SetActive(!automatic);
        shootAltButton.SetActive(!automatic);
        autoFireNote.SetActive(automatic);
    });
    disposable += fingersOnTriggers.Subscribe([this](int fingers) {
        if (weaponRange) weaponRange->SetHandleShoot(fingers > 0);
    });
    BindAmmunition();
    disposable += reloadBtn.Pointer().Pressed.Subscribe([this] {
        if (weaponRange && !IsOperationRunning()) weaponRange->TryReload();
    });
    disposable += scopeTrigger.Pointer().Pressed.Subscribe([this] {
        if (weaponRange && CanToggleScope()) weaponRange->ToggleScope();
    });
    Toggle(true);
}

void UIBattleWeaponRangeView::Deinit() {
    Toggle(false);
    disposable.Clear();
}

void UIBattleWeaponRangeView::BindAmmunition() {
    const PlayerWeaponModel& weapon = weaponRange->PlayerWeaponModel();
    const float capacity = weapon.GetParameterValue(ParameterType::AmmoInBarrel);
    const bool endless = weapon.Content().weaponType == WeaponType::Pistol;
    const PlayerDynamicWeaponModel& state = weaponRange->PlayerDynamicWeaponModel();

    // Cleared here because ShowAmmunition returns early for a small magazine and would leave the
    // previous weapon's warning in view.
    ammoAssert.SetActive(false);
    const auto rounds =
        CombineLatest(state.AmmoInBarrelNow, state.CartridgeIsLeft, [](int a, int b) { return std::pair(a, b); });
    disposable += rounds.Subscribe(
        [=, this](std::pair<int, int> now) { ShowAmmunition(now.first, now.second, capacity, endless); });
}

void UIBattleWeaponRangeView::ShowAmmunition(int inBarrel, int inReserve, float capacity, bool endless) {
    ammoText.SetText(endless ? fmt::format("{}/∞", inBarrel) : fmt::format("{}/{}", inBarrel, inReserve));
    const float share = Share(static_cast<float>(inBarrel), capacity);
    ammoFillImage.SetFill(share);
    if (capacity <= SmallestWarnedMagazine) return;
    // With a capacity of 30, 12 rounds give 0.4 and the accent colour, 6 give 0.2 and the bad one.
    ammoAssert.SetActive(share <= LowShare);
    ammoAssert.SetColor(ui::ThemeColor(share < VeryLowShare ? "bad" : "accent"));
}

bool UIBattleWeaponRangeView::IsOperationRunning() const {
    // A reload in any slot counts, not just in the slot in hand; of the consumables, the medkit
    // alone is looked at here.
    return IsInUse(playerSelfModel->ConsumableItemsModel.Medkits()) ||
           std::ranges::any_of(playerSelfModel->WeaponsModel.Slots,
                               [](const auto& slot) { return slot->PlayerDynamicWeaponModel->Reloading.Get(); });
}

bool UIBattleWeaponRangeView::CanToggleScope() const {
    return !IsUsingConsumable(playerSelfModel->ConsumableItemsModel) &&
           !playerSelfModel->WeaponsModel.IsReloading.Get();
}

void UIBattleWeaponView::Init(std::shared_ptr<PlayerSelfModel> player) {
    playerSelfModel = std::move(player);
    const CharacterWeapons& weapons = playerSelfModel->SelfVisualController()->CharacterWeapons();
    disposable += weapons.CurrentWeapon.Subscribe([this](const Handle<Weapon>& weapon) {
        if (weapon) OnChangeWeapon(*weapon);
    });
}

void UIBattleWeaponView::Deinit() {
    disposable.Clear();
    uiBattleWeaponRangeView.Deinit();
    uiBattleWeaponMeleeView.Toggle(false);
}

void UIBattleWeaponView::OnChangeWeapon(Weapon& weapon) {
    auto* const firearm = dynamic_cast<WeaponRange*>(&weapon);
    if (!firearm) return;
    uiBattleWeaponRangeView.Deinit();
    uiBattleWeaponMeleeView.Toggle(false);
    uiBattleWeaponRangeView.Init(playerSelfModel, *firearm);
}

}  // namespace Tavrin::Ostra::Client
