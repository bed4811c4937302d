/*
 * Keeps one group of views on screen according to the player's state. Init hides every group, then
 * changes of death and the battle's end drive SwitchState.
 */
#include "client/battle_hud/battle_hud_state_switcher.h"

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/battle_model/model/battle_model.h"

namespace Tavrin::Ostra::Client {

void BattleHUDStateSwitcherDataProvider::BattleHUDStateModel::Active(bool val) {
    for (BattleHUDViewBase* view : Views) view->Toggle(val);
    IsActive = val;
}

void BattleHUDStateSwitcher::Init(BattleModel& battleModel, BattleHUDStateSwitcherDataProvider views) {
    dataProvider = std::move(views);
    for (auto& [state, model] : dataProvider.ViewsMap) model.Active(false);

    // The subscription below keeps this reference, so the battle model must live until Deinit.
    const ObservableValue<bool>& finished = battleModel.Room.HasBattleFinished;
    disposable += battleModel.PlayerSelf->HealthModel.IsDead.Subscribe([this, &finished](bool isDead) {
        // A death or revival after the battle's end must not bring the views back.
        if (!finished.Get()) SwitchState(isDead ? BattleHUDState::Dead : BattleHUDState::Alive);
    });
    disposable += finished.Where(std::identity()).Subscribe([this] { SwitchState(BattleHUDState::Empty); });
}

void BattleHUDStateSwitcher::SwitchState(BattleHUDState state) {
    for (BattleHUDViewBase* view : dataProvider.CustomViews) view->Toggle(false);
    for (auto& [each, model] : dataProvider.ViewsMap) {
        if (model.IsActive) model.Active(false);
    }
    // Runs after the hiding, so a view listed under both states ends up shown.
    dataProvider.ViewsMap[state].Active(true);
}

}  // namespace Tavrin::Ostra::Client
