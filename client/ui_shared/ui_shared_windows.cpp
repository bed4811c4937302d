/*
 * Builds the list of window templates for the shared account, chest, dialog, front door, reward
 * and settings windows.
 */
#include "client/ui_shared/ui_shared_windows.h"

#include "client/ui_shared/account/ui_choose_account_window.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/chests/ui_chest_info_window.h"
#include "client/ui_shared/dialogs/ui_confirm_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/front_door/service_windows.h"
#include "client/ui_shared/front_door/ui_entry_point_window.h"
#include "client/ui_shared/front_door/ui_loading_window.h"
#include "client/ui_shared/front_door/ui_login_window.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"

namespace Tavrin::Ostra::Client {

// Each call builds a new vector that belongs to the caller, so changing the result affects no
// later call.
std::vector<UIWindowTemplate> UISharedWindows() {
    using Window = UIWindowTemplate;
    // The vector keeps the order written here. The braces form an initializer list, from which the
    // elements are copied, so UIWindowTemplate has to stay copyable. A window left out of this
    // list is missing from the result even when its header is included above.
    return {
        // Account
        Window::Of<UIChooseAccountWindow>(),
        Window::Of<UINicknameWindow>(),

        // Chests
        Window::Of<UIChestInfoWindow>(),

        // Dialogs
        Window::Of<UIConfirmWindow>(),
        Window::Of<UIInfoMessageWindow>(),

        // Before the lobby
        Window::Of<UIEntryPointWindow>(),
        Window::Of<UILoadingWindow>(),
        Window::Of<UILoginWindow>(),
        Window::Of<UIMaintenanceWindow>(),
        Window::Of<UIUpgradeRequiredWindow>(),
        Window::Of<UIConnectionFailedWindow>(),
        Window::Of<UIBattleEnternetError>(),

        // Rewards
        Window::Of<UIRewardWindow>(),
        Window::Of<UIChestRewardWindow>(),

        // Settings
        Window::Of<UISettingsWindow>(),
    };
}

}  // namespace Tavrin::Ostra::Client
