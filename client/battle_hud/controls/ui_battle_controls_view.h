// The buttons for jumping, crouching, the quick blow and the consumables, and the two ways of changing weapon.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/battle_hud/controls/ui_battle_consumables_view.h"
#include "client/battle_hud/controls/ui_battle_weapon_switcher.h"

namespace Tavrin::Ostra::Client {

class CharacterControl;

// Call Init before the view is first shown. Deinit ends the subscriptions and drops the picker's
// entries.
class UIBattleControlsView final : public BattleHUDViewBase {
public:
    // A double tap on the area goes back to the previous weapon.
    explicit UIBattleControlsView(ui::Element& doubleTapArea);

    void Init(std::shared_ptr<PlayerSelfModel> player);
    void Deinit();

    UIBattleWeaponSwitcher& WeaponSwitcher = Attach<UIBattleWeaponSwitcher>("picker");

private:
    using Slot = std::shared_ptr<PlayerWeaponSlotModel>;

    void OnShown() override;
    void OnHidden() override;

    // False without a control, or while a medkit or a grenade is in use.
    bool CanAct() const;
    void UnlessBusy(const Observable<>& request, void (CharacterControl::*action)());
    // The slots whose weapon is neither melee nor a pistol, in the model's order. It may be empty.
    std::vector<Slot> PrimarySlots() const;
    void RebuildPicker();
    void ShowWeaponInHand();
    void JumpButtonHandler();
    void OnWeaponSelected(const UIBattleWeaponSwitcherModel& selectedWeapon);
    // Does nothing when no primary slot has ammunition and the previous slot cannot be used
    // either.
    void SwapBeforeWeapon();

    ui::Button& jumpButton = Find<ui::Button>("jumpButton");
    ui::Button& crouchButton = Find<ui::Button>("crouchButton");
    ui::Button& meleeAttackButton = Find<ui::Button>("meleeAttackButton");
    ui::Image& weaponInHand = Find<ui::Image>("weaponInHand");
    ui::Text& slotKeys = Find<ui::Text>("slotKeys");
    UiBattleConsumablesView& medkitConsumablesButton = Attach<UiBattleConsumablesView>("medkit");
    UiBattleConsumablesView& grenadeConsumablesButton = Attach<UiBattleConsumablesView>("grenade");
    // Sits on the element given to the constructor, not on one found by name.
    UIDoubleClickButton& rightDoubleClickButton;

    std::shared_ptr<PlayerSelfModel> playerSelfModel;
    Handle<CharacterControl> control;
    // Follows the two hooks, and keeps RebuildPicker from making entries for a hidden view.
    bool shown = false;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
