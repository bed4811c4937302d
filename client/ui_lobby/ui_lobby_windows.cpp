/*
 * Lists the lobby's windows as templates, one for each window class named here. UILobbyWindows
 * builds a new vector on every call and keeps no state, so a lobby window is added by including
 * its header and adding its entry.
 */
#include "client/ui_lobby/ui_lobby_windows.h"

#include "client/ui_lobby/battle_entry/ui_battle_mode_window.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_window.h"
#include "client/ui_lobby/battle_search/ui_battle_search_window.h"
#include "client/ui_lobby/main_window/ui_main_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UILobbyWindows() {
    using Window = UIWindowTemplate;
    return {
        // Battle entry
        Window::Of<UIBattleModeWindow>(),

        // Battle reward
        Window::Of<UIBattleRewardWindow>(),

        // Battle search
        Window::Of<UIBattleSearchWindow>(),

        // Main window
        Window::Of<UIMainWindow>(),
    };
}

}  // namespace Tavrin::Ostra::Client
