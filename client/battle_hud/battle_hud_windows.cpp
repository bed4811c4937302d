/*
 * Lists the window templates of a battle, one for each window type, those of the fight before
 * those of the statistics; each call builds a new vector, which belongs to the caller.
 */
#include "client/battle_hud/battle_hud_windows.h"

#include "client/battle_hud/windows/battle_windows.h"
#include "client/battle_hud/windows/statistics_windows.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> BattleHudWindows() {
    using Window = UIWindowTemplate;
    return {
        // In battle
        Window::Of<UIBattleLoadingWindow>(),
        Window::Of<UIBattleStart>(),
        Window::Of<UIBattleMenuWindow>(),

        // Statistics
        Window::Of<UIBattleStatisticsWindow>(),
        Window::Of<UIBattleTDMStatisticsWindow>(),
        Window::Of<UIBattleFinishedStatisticsWindow>(),
        Window::Of<UIBattleFinishedTDMStatisticsWindow>(),
    };
}

}  // namespace Tavrin::Ostra::Client
