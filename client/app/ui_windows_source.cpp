#include "client/app/ui_windows_source.h"

#include "client/battle_hud/windows/battle_windows.h"
#include "client/battle_hud/windows/statistics_windows.h"
#include "client/ui_lobby/battle_entry/ui_battle_mode_window.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_window.h"
#include "client/ui_lobby/battle_search/ui_battle_search_window.h"
#include "client/ui_lobby/main_window/ui_main_window.h"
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
#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "client/ui_store/bank/ui_bank_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIWindows() {
    using Window = UIWindowTemplate;
    return {
        // Before the lobby
        Window::Of<UIEntryPointWindow>("windows/entry_point"),
        Window::Of<UILoadingWindow>("windows/loading"),
        Window::Of<UILoginWindow>("windows/login"),
        Window::Of<UIMaintenanceWindow>("windows/maintenance"),
        Window::Of<UIUpgradeRequiredWindow>("windows/upgrade_required"),

        // In the lobby
        Window::Of<UIBattleSearchWindow>("windows/battle_search"),
        Window::Of<UIMainWindow>("windows/main"),
        Window::Of<UIBattleModeWindow>("windows/battle_mode"),
        Window::Of<UIChooseAccountWindow>("windows/choose_account"),
        Window::Of<UINicknameWindow>(),
        Window::Of<UIProfileWindow>(),
        Window::Of<UILeagueWindow>(),
        Window::Of<UILeagueProgressWindow>(),
        Window::Of<UIRatingWindow>(),
        Window::Of<UIRatingRewardWindow>(),

        // Money
        Window::Of<UIBankWindow>(),

        // Rewards
        Window::Of<UIAdvertPopupWindow>("windows/advert_popup"),
        Window::Of<UIAdvertRewardWindow>("windows/advert_reward"),
        Window::Of<UIBattleRewardWindow>("windows/battle_reward"),
        Window::Of<UIChestInfoWindow>("windows/chest_info"),
        Window::Of<UIChestRewardWindow>("windows/chest_reward"),
        Window::Of<UILevelupWindow>("windows/level_up"),
        Window::Of<UIRewardWindow>("windows/reward"),

        // Anywhere
        Window::Of<UIConfirmWindow>("windows/confirm"),
        Window::Of<UIConnectionFailedWindow>("windows/connection_failed"),
        Window::Of<UIInfoMessageWindow>("windows/info_message"),
        Window::Of<UISettingsWindow>("windows/settings"),

        // In battle
        Window::Of<UIBattleLoadingWindow>("windows/battle_loading"),
        Window::Of<UIBattleStart>("windows/battle_start"),
        Window::Of<UIBattleMenuWindow>("windows/battle_menu"),
        Window::Of<UIBattleEnternetError>("windows/battle_connection_lost"),
        Window::Of<UIBattleStatisticsWindow>("windows/battle_statistics"),
        Window::Of<UIBattleTDMStatisticsWindow>("windows/battle_team_statistics"),
        Window::Of<UIBattleFinishedStatisticsWindow>("windows/battle_finished"),
        Window::Of<UIBattleFinishedTDMStatisticsWindow>("windows/battle_team_finished"),
    };
}

}  // namespace Tavrin::Ostra::Client
