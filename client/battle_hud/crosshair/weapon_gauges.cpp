/*
 * Binds two small gauges to a weapon. The charge ring follows a rifle's AutoShootingProgress; the
 * distance text is switched by CanShoot and follows Distance while shown. Both are bound by Init
 * and let go by Deinit, and Show needs the model that Init stores.
 */
#include "client/battle_hud/crosshair/weapon_gauges.h"

#include <cmath>

#include "client/battle_actors/weapons/weapon_kinds.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float VisibleCharge = 0.01F;
// The ring runs a little ahead, so that it is seen closed before the shot empties it.
constexpr float RingLead = 0.05F;

}  // namespace

void UIBattleAutoshootingProgress::Init(const WeaponRifle& weapon) {
    Root().SetAlpha(1);
    charging = weapon.AutoShootingProgress.Subscribe([this](float progress) {
        circleBgImage.SetActive(std::abs(progress) > VisibleCharge);
        // A progress of 0.5 fills 0.55 and 0.95 already closes the ring, while 0 gets no lead, so
        // an idle ring stays empty.
        SetProgress(progress > 0 ? progress + RingLead : progress);
    });
    circleBgImage.SetActive(false);
    SetProgress(0);
}

void UIBattleAutoshootingProgress::Deinit() {
    Root().SetAlpha(0);
    charging.Dispose();
}

void UIBattleWeaponDistanceView::Init(std::shared_ptr<PlayerDynamicWeaponModel> model) {
    playerDynamicWeaponModel = std::move(model);
    watchingRange = playerDynamicWeaponModel->CanShoot.Subscribe([this](bool canShoot) { canShoot ? Hide() : Show(); });
    Root().SetActive(false);
}

void UIBattleWeaponDistanceView::Deinit() {
    showingDistance.Dispose();
    watchingRange.Dispose();
}

void UIBattleWeaponDistanceView::Show() {
    Root().SetActive(true);
    // Rounded up, so 3.2 shows as 4 and a small positive distance doesn't show as 0.
    showingDistance = playerDynamicWeaponModel->Distance.Subscribe(
        [this](float metres) { distanceText.SetText(Format("{0} m", TruncateToInt(std::ceil(metres)))); });
}

void UIBattleWeaponDistanceView::Hide() {
    showingDistance.Dispose();
    Root().SetActive(false);
}

}  // namespace Tavrin::Ostra::Client
