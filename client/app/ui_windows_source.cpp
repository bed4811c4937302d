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
#include "client/ui_social/friends/ui_friends_window.h"
#include "client/ui_social/friends/ui_groups_management_window.h"
#include "client/ui_social/friends/ui_groups_window.h"
#include "client/ui_social/friends/ui_invite_friend_window.h"
#include "client/ui_social/friends/ui_mail_window.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/arsenal/ui_upgrade_weapon_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "client/ui_store/bank/ui_purchase_windows.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIWindows() {
    using Window = UIWindowTemplate;
    return {
        // Before the lobby
        Window::Of<UIEntryPointWindow>(),
        Window::Of<UILoadingWindow>(),
        Window::Of<UILoginWindow>(),
        Window::Of<UIMaintenanceWindow>(),
        Window::Of<UIUpgradeRequiredWindow>(),

        // In the lobby
        Window::Of<UIBattleSearchWindow>(),
        Window::Of<UIMainWindow>(),
        Window::Of<UIBattleModeWindow>(),
        Window::Of<UIChooseAccountWindow>(),
        Window::Of<UINicknameWindow>(),
        Window::Of<UIProfileWindow>(),
        Window::Of<UILeagueWindow>(),
        Window::Of<UILeagueProgressWindow>(),
        Window::Of<UIRatingWindow>(),
        Window::Of<UIRatingRewardWindow>(),

        // The arsenal
        Window::Of<UIArsenalWindow>(),
        Window::Of<UIArsenalStoreWindow>(),
        Window::Of<UIArsenalModifyWindow>(),
        Window::Of<UICustomizationWindow>(),
        Window::Of<UICustomizationEditWindow>(),
        Window::Of<UIUpgradeWeaponWindow>(),

        // Money
        Window::Of<UIBankWindow>(),
        Window::Of<UIConfirmPurchaseWindow>(),
        Window::Of<UICurrencyWindow>(),
        Window::Of<UIOfferWindow>(),
        Window::Of<UIOfferPopupWindow>(),
        Window::Of<UICustomOfferRotatorWindow>(),
        Window::Of<UIBattleSeasonStoreWindow>(),

        // Friends and groups
        Window::Of<UIFriendsWindow>(),
        Window::Of<UIInviteFriendWindow>(),
        Window::Of<UIGroupsWindow>(),
        Window::Of<UIGroupsManagementWindow>(),
        Window::Of<UIMailWindow>(),

        // Rewards
        Window::Of<UIAdvertPopupWindow>(),
        Window::Of<UIAdvertRewardWindow>(),
        Window::Of<UIBattleRewardWindow>(),
        Window::Of<UIChestInfoWindow>(),
        Window::Of<UIChestRewardWindow>(),
        Window::Of<UILevelupWindow>(),
        Window::Of<UIRewardWindow>(),

        // Anywhere
        Window::Of<UIConfirmWindow>(),
        Window::Of<UIConnectionFailedWindow>(),
        Window::Of<UIInfoMessageWindow>(),
        Window::Of<UISettingsWindow>(),

        // In battle
        Window::Of<UIBattleLoadingWindow>(),
        Window::Of<UIBattleStart>(),
        Window::Of<UIBattleMenuWindow>(),
        Window::Of<UIBattleEnternetError>(),
        Window::Of<UIBattleStatisticsWindow>(),
        Window::Of<UIBattleTDMStatisticsWindow>(),
        Window::Of<UIBattleFinishedStatisticsWindow>(),
        Window::Of<UIBattleFinishedTDMStatisticsWindow>(),
    };
}

}  // namespace Tavrin::Ostra::Client
