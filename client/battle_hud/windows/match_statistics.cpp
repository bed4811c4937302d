/*
 * Opens the score table that suits the match, either while it is being played or at its end. Both
 * functions choose between the team and the individual table by HasTeams, and the windows get the
 * match's own model and gateway.
 */
#include "client/battle_hud/windows/match_statistics.h"

#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_hud/windows/statistics_windows.h"
#include "client/core/ui_framework/ui_stack.h"

namespace Tavrin::Ostra::Client {

void ShowMatchStatistics(const BattleMatchController& match) {
    if (match.HasTeams()) {
        UIStack::Instance().Open<UIBattleTDMStatisticsWindow>(match.Model(), match.Gateway());
    } else {
        UIStack::Instance().Open<UIBattleStatisticsWindow>(match.Model(), match.Gateway());
    }
}

// Differs in passing on the result's args. A new kind of match needs a branch both here and above.
void ShowMatchFinishedStatistics(const BattleMatchController& match, const BattleFinishedEventArgs& args) {
    if (match.HasTeams()) {
        UIStack::Instance().Open<UIBattleFinishedTDMStatisticsWindow>(match.Model(), match.Gateway(), args);
    } else {
        UIStack::Instance().Open<UIBattleFinishedStatisticsWindow>(match.Model(), match.Gateway(), args);
    }
}

}  // namespace Tavrin::Ostra::Client
