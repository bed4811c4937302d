/*
 * Shows the room's remaining time as formatted text and opens the match statistics when the button
 * is clicked.
 */
#include "client/battle_hud/status/ui_battle_timer_view.h"

#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_hud/windows/match_statistics.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/ui_framework/ui_system.h"

namespace Tavrin::Ostra::Client {

void UIBattleTimerView::Init(const BattleModel& battleModel, BattleMatchController& battleMatchController) {
    // The callback captures a handle to the match controller and dereferences it at each click, so
    // the controller must still exist then.
    disposable +=
        statisticsButton.Clicked.Subscribe([match = Handle(battleMatchController)] { ShowMatchStatistics(*match); });
    disposable += battleModel.Room.Timeleft.Subscribe(
        [this](int seconds) { battleTimerText.SetText(UISystem::FormatTime(seconds)); });
}

}  // namespace Tavrin::Ostra::Client
