#include "client/app/ui_windows_source.h"

#include "client/ui_lobby/account/ui_choose_account_window.h"
#include "client/ui_lobby/account/ui_nickname_window.h"
#include "client/ui_lobby/dialogs/ui_confirm_window.h"
#include "client/ui_lobby/dialogs/ui_info_message_window.h"
#include "client/ui_lobby/front_door/service_windows.h"
#include "client/ui_lobby/front_door/ui_entry_point_window.h"
#include "client/ui_lobby/front_door/ui_loading_window.h"
#include "client/ui_lobby/front_door/ui_login_window.h"
#include "client/ui_lobby/settings/ui_settings_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIWindows() {
    using Window = UIWindowTemplate;
    return {
        // Before the lobby
        Window::Of<UIEntryPointWindow>("windows/entry_point"), Window::Of<UILoadingWindow>("windows/loading"),
        Window::Of<UILoginWindow>("windows/login"), Window::Of<UIMaintenanceWindow>("windows/maintenance"),
        Window::Of<UIUpgradeRequiredWindow>("windows/upgrade_required"),

        // In the lobby
        Window::Of<UIChooseAccountWindow>("windows/choose_account"), Window::Of<UINicknameWindow>("windows/nickname"),

        // Anywhere
        Window::Of<UIConfirmWindow>("windows/confirm"),
        Window::Of<UIConnectionFailedWindow>("windows/connection_failed"),
        Window::Of<UIInfoMessageWindow>("windows/info_message"), Window::Of<UISettingsWindow>("windows/settings"),

        // In battle
    };
}

}  // namespace Tavrin::Ostra::Client
