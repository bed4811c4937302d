/*
 * Binds the player's own model to the HUD: health and armour bars, magazine count, low health and
 * healing glows, and the hit arrows. Health changes pass through SetLowHp, which starts or ends
 * the glow only when the state flips, and a healing event shows its own glow and switches the low
 * one off. Init and Deinit frame the bindings, while OnShown and OnHidden reset the glows.
 */
#include "client/battle_hud/status/ui_battle_indicators_view.h"

#include <fmt/format.h>

#include "client/battle_hud/markers/world_plates.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float HpLowTrigger = 0.2F;

}  // namespace

void UIBattleLowHpAndHealIndicator::Show() {
    Root().SetAlpha(1);
    Root().Play(showAnimations.front());
    // Starts at 1 because the first clip is already playing. With two clips, the second starts
    // when the first ends, and the next frame disposes the queue while that clip plays on.
    queue = EveryFrame().Subscribe([this, next = size_t{1}]() mutable {
        if (next == showAnimations.size()) return queue.Dispose();
        if (!Root().IsPlaying()) Root().Play(showAnimations[next++]);
    });
}

void UIBattleLowHpAndHealIndicator::Hide() {
    // The queue must end first, or it would start the next clip once the fade-out finished.
    queue.Dispose();
    Root().Play("fade-out");
}

void UIBattleLowHpAndHealIndicator::ForceHide() {
    queue.Dispose();
    Root().Stop();
    Root().SetAlpha(0);
}

void UIBattleIndicatorsView::Init(BattleModel& battleModel) {
    characterHitDetectorModel.emplace(battleModel).Init();
    characterHitDetectorPresenter.Init(*characterHitDetectorModel, characterHitDetectorView);

    const std::shared_ptr<PlayerSelfModel> self = battleModel.PlayerSelf;
    disposable += self->WeaponsModel.CurrentSlot.Subscribe([this, self](WeaponSlotType type) {
        if (const auto slot = self->WeaponsModel.FindSlotModel(type)) BindMagazine(*slot);
    });
    disposable += WorldPlates::HealthShare(self->HealthModel).Subscribe([this, self](float share) {
        hpIndicator.SetFill(share);
        // The share is 0 when there is no maximum, so the second test keeps an unset model from
        // reading as low. With 15 of 100 the share is 0.15 and the glow shows.
        SetLowHp(share <= HpLowTrigger && self->HealthModel.MaxHealth.Get() > 0);
    });
    disposable +=
        WorldPlates::ArmorShare(self->HealthModel).Subscribe([this](float share) { armorIndicator.SetFill(share); });
    disposable +=
        EventsSystem::Instance().GetEvent<EventsData::HealingUsageEvent>().Subscribe([this](const auto& event) {
            if (!event.Usage) return;
            battleHealIndicator.Show();
            // Also clears the remembered state, so a later health change that is still low starts
            // the glow again.
            SetLowHp(false);
        });
}

void UIBattleIndicatorsView::Deinit() {
    // The presenter was given a reference to the model, so it is shut down before the model is
    // destroyed.
    characterHitDetectorPresenter.Deinit();
    characterHitDetectorModel.reset();
    magazine.Dispose();
    disposable.Clear();
}

void UIBattleIndicatorsView::OnShown() {
    battleLowHpIndicator.Init();
    battleHealIndicator.Init();
}

void UIBattleIndicatorsView::OnHidden() {
    battleLowHpIndicator.Deinit();
    battleHealIndicator.Deinit();
}

void UIBattleIndicatorsView::BindMagazine(const PlayerWeaponSlotModel& slot) {
    ammoBarrelText.SetText(fmt::format("{}", slot.PlayerWeaponModel->GetParameterValue(ParameterType::AmmoInBarrel)));
    magazine = slot.PlayerDynamicWeaponModel->AmmoInBarrelNow.Subscribe(
        [this](int rounds) { ammoCurrentText.SetText(std::to_string(rounds)); });
}

void UIBattleIndicatorsView::SetLowHp(bool low) {
    // Stores the new state and returns if it equals the old one, so repeated low values do not
    // restart the animation.
    if (std::exchange(lowHpShowed, low) == low) return;
    low ? battleLowHpIndicator.Show() : battleLowHpIndicator.Hide();
}

}  // namespace Tavrin::Ostra::Client
