#include "client/battle_hud/windows/match_statistics.h"

#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_hud/windows/battle_window_models.h"
#include "client/core/ui_framework/ui_stack.h"

namespace Tavrin::Ostra::Client {

void ShowMatchStatistics(const BattleMatchController& match) {
    UIStack::Instance().OpenWindow(
        match.HasTeams() ? UIWindowId::BattleTDMStatisticsWindow : UIWindowId::BattleStatisticsWindow,
        std::make_shared<UIBattleStatisticsWindowModel>(match.Model(), match.Gateway()));
}

void ShowMatchFinishedStatistics(const BattleMatchController& match, const BattleFinishedEventArgs& args) {
    UIStack::Instance().OpenWindow(
        match.HasTeams() ? UIWindowId::BattleFinishedTDMStatisticsWindow : UIWindowId::BattleFinishedStatisticsWindow,
        std::make_shared<UIBattleFinishedStatisticsWindowModel>(match.Model(), match.Gateway(), args));
}

}  // namespace Tavrin::Ostra::Client
