// The press-and-hold picker of the player's main weapons.
#pragma once

#include "client/battle_hud/controls/ui_battle_switcher_base.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class PlayerSelfModel;
struct PlayerWeaponSlotModel;

// Pairs the player with one weapon slot for a single entry. Both are shared pointers, so an entry
// keeps them alive while it holds them.
struct UIBattleWeaponSwitcherModel {
    std::shared_ptr<PlayerSelfModel> Player;
    std::shared_ptr<PlayerWeaponSlotModel> Slot;

    bool IsCurrent() const;
};

class UIBattleWeaponSwitcherView final : public UIBattleSwitcherViewBase<UIBattleWeaponSwitcherModel> {
public:
    void Init(std::shared_ptr<UIBattleWeaponSwitcherModel> model) override;
    void SetSelection(SwitcherViewState state) override;

private:
    void UpdateView();

    // These references are looked up by name while the view is being constructed, so the names
    // must match elements in its markup.
    ui::Image& weaponIcon = Find<ui::Image>("weaponIcon");
    ui::Element& currentBack = Find("currentBack");
    ui::Element& activeBack = Find("activeBack");
    ui::Element& deactiveBack = Find("deactiveBack");
    ui::Text& currentAmmoText = Find<ui::Text>("currentAmmoText");
    ui::Text& totalAmmoText = Find<ui::Text>("totalAmmoText");
};

// Joins the entry view to its model through the base; what it adds itself is the entry's template.
class UIBattleWeaponSwitcher final
    : public UIBattleSwitcherBase<UIBattleWeaponSwitcherView, UIBattleWeaponSwitcherModel> {
    ui::Template EntryTemplate() const override { return FindTemplate("entry"); }
};

}  // namespace Tavrin::Ostra::Client
