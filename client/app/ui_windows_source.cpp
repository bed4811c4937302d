/*
 * Joins the window templates of five folders into one list, in the order of the loop below,
 * without looking for duplicates.
 */
#include "client/app/ui_windows_source.h"

#include <algorithm>
#include <iterator>

#include "client/battle_hud/battle_hud_windows.h"
#include "client/ui_lobby/ui_lobby_windows.h"
#include "client/ui_shared/ui_shared_windows.h"
#include "client/ui_social/ui_social_windows.h"
#include "client/ui_store/ui_store_windows.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIWindows() {
    std::vector<UIWindowTemplate> windows;
    for (auto set : {UISharedWindows, UILobbyWindows, UISocialWindows, UIStoreWindows, BattleHudWindows}) {
        // Each set is a temporary, so its templates can be moved out.
        std::ranges::move(set(), std::back_inserter(windows));
    }
    return windows;
}

}  // namespace Tavrin::Ostra::Client
