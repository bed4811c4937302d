// The fire, reload and scope buttons and the ammunition of the firearm in hand.
#pragma once

#include <memory>

#include "client/battle_hud/battle_hud_view_base.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class PlayerSelfModel;
class Weapon;
class WeaponRange;

class UIBattleWeaponRangeView final : public BattleHUDViewBase {
public:
    UIBattleWeaponRangeView();

    void Init(std::shared_ptr<PlayerSelfModel> player, WeaponRange& weapon);
    void Deinit();

    bool IsOperationRunning() const;
    bool CanToggleScope() const;

private:
    void BindAmmunition();
    void ShowAmmunition(int inBarrel, int inReserve, float capacity, bool endless);

    ui::Button& reloadBtn = Find<ui::Button>("reloadBtn");
    ui::Button& scopeTrigger = Find<ui::Button>("scopeTrigger");
    ui::Button& shootButton = Find<ui::Button>("shootButton");
    ui::Button& shootAltButton = Find<ui::Button>("shootAltButton");
    ui::Element& autoFireNote = Find("autoFireNote");
    ui::Text& ammoText = Find<ui::Text>("ammoText");
    ui::Text& ammoAssert = Find<ui::Text>("ammoAssert");
    ui::Image& ammoFillImage = Find<ui::Image>("ammoFillImage");

    // Counted for the life of the view, so that a held button outlasts a change of weapon and a death.
    ObservableValue<int> fingersOnTriggers;
    // The weapon is destroyed at death, while the view stays bound.
    Handle<WeaponRange> weaponRange;
    std::shared_ptr<PlayerSelfModel> playerSelfModel;
    DisposableGroup disposable;
};

// Blades have no controls of their own.
class UIBattleWeaponMeleeView final : public BattleHUDViewBase {};

class UIBattleWeaponView final : public BattleHUDViewBase {
public:
    void Init(std::shared_ptr<PlayerSelfModel> player);
    void Deinit();

private:
    void OnChangeWeapon(Weapon& weapon);

    UIBattleWeaponRangeView& uiBattleWeaponRangeView = Attach<UIBattleWeaponRangeView>("range");
    UIBattleWeaponMeleeView& uiBattleWeaponMeleeView = Attach<UIBattleWeaponMeleeView>("melee");
    std::shared_ptr<PlayerSelfModel> playerSelfModel;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
