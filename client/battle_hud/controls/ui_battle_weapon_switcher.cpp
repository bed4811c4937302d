/*
 * Draws one entry of the weapon picker: the weapon's picture, its ammunition and the backing
 * behind them. Init binds the entry to its slot, and each later change of either ammunition count
 * rewrites both numbers. The backing changes only when the switcher calls SetSelection.
 */
#include "client/battle_hud/controls/ui_battle_weapon_switcher.h"

#include "client/battle_model/model/player_self_model.h"
#include "client/core/resources/resource_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

bool UIBattleWeaponSwitcherModel::IsCurrent() const {
    return Player->WeaponsModel.CurrentSlot.Get() == Slot->SlotType;
}

void UIBattleWeaponSwitcherView::Init(std::shared_ptr<UIBattleWeaponSwitcherModel> model) {
    // Must come first, since it sets Model; the parameter is moved from and no longer usable.
    UIBattleSwitcherViewBase::Init(std::move(model));
    const PlayerWeaponSlotModel& slot = *Model->Slot;
    ResourceSystem::Instance().SetPictureAsync(weaponIcon, slot.PlayerWeaponModel->Content().weaponOrthoPictureId);
    const PlayerDynamicWeaponModel& state = *slot.PlayerDynamicWeaponModel;
    disposable += Merge(state.AmmoInBarrelNow, state.CartridgeIsLeft).Subscribe([this] { UpdateView(); });
}

void UIBattleWeaponSwitcherView::UpdateView() {
    const PlayerDynamicWeaponModel& state = *Model->Slot->PlayerDynamicWeaponModel;
    currentAmmoText.SetText(std::to_string(state.AmmoInBarrelNow.Get()));
    totalAmmoText.SetText(std::to_string(state.CartridgeIsLeft.Get()));
}

void UIBattleWeaponSwitcherView::SetSelection(SwitcherViewState state) {
    // Exactly one backing shows: the weapon in hand keeps its own even with the finger on it.
    const bool current = Model->IsCurrent();
    currentBack.SetActive(current);
    activeBack.SetActive(!current && state == SwitcherViewState::Active);
    deactiveBack.SetActive(!current && state == SwitcherViewState::Deactive);
}

}  // namespace Tavrin::Ostra::Client
