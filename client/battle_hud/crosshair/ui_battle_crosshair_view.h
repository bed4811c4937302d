// Shows the crosshair that suits the weapon in hand, and marks the player's hits and kills on it.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/battle_hud/crosshair/ui_battle_cross.h"
#include "client/battle_hud/crosshair/weapon_gauges.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class PlayerSelfModel;
struct PlayerWeaponSlotModel;

class UIBattleCrosshairView final : public BattleHUDViewBase {
public:
    void Init(std::shared_ptr<PlayerSelfModel> player);
    void Deinit();

private:
    // Takes null for a slot with no model; the pointer is used during the call and not kept.
    void OnSlotChanged(const PlayerWeaponSlotModel* slot);
    // Expects a character to be present, which OnSlotChanged checks before the call.
    void SelectCross(const PlayerWeaponSlotModel& slot);
    UIBattleCross& CrossFor(WeaponType type) const;
    void OnScope(bool scope);
    void OnTargetDamaged();
    void EndHitFlash();

    UIBattleCross& battleCrossAutomitic = Attach<UIBattleCross>("automatic");
    UIBattleCross& battleCrossShotGun = Attach<UIBattleCross>("shotgun");
    UIBattleCross& battleCrossRifle = Attach<UIBattleCross>("rifle");
    UIBattleAutoshootingProgress& battleAutoshootingProgress = Attach<UIBattleAutoshootingProgress>("charge");
    UIBattleWeaponDistanceView& battleWeaponDistanceView = Attach<UIBattleWeaponDistanceView>("distance");
    ui::Element& killAnimation = Find("killMark");
    ui::Element& crossHitsInScope = Find("crossHitsInScope");

    // Points at one of the three crosses above, or is null until the first weapon is selected, so
    // its users test it. The crosses are not owned through it.
    UIBattleCross* currentCross = nullptr;
    std::shared_ptr<PlayerSelfModel> playerSelfModel;
    DisposableGroup disposable;
    // Separate from disposable so that a change of weapon can drop its callbacks without losing
    // those for kills, scope and hits.
    DisposableGroup weaponDisposable;
    Subscription hitFlash;
};

}  // namespace Tavrin::Ostra::Client
