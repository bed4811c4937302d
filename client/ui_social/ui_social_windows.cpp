/*
 * Builds the list of window templates for the social part of the client, one entry for each window
 * class. It opens no window itself: the caller gets the whole list by value, made anew on each
 * call. A window class becomes part of the list through its header among the includes and its
 * entry in the function.
 */
#include "client/ui_social/ui_social_windows.h"

#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "client/ui_social/friends/ui_friends_window.h"
#include "client/ui_social/friends/ui_groups_management_window.h"
#include "client/ui_social/friends/ui_groups_window.h"
#include "client/ui_social/friends/ui_invite_friend_window.h"
#include "client/ui_social/friends/ui_mail_window.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_individual_marathon_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_social/season/ui_battle_season_window.h"

namespace Tavrin::Ostra::Client {

// No state is kept between calls, so the caller may change or move from the vector without
// touching what the next call returns.
std::vector<UIWindowTemplate> UISocialWindows() {
    using Window = UIWindowTemplate;
    // The entries come out in the order written here, and the headings between them have no effect
    // on the result. A braced list is copied into the vector, so UIWindowTemplate has to stay
    // copyable: a move-only member in it would stop this from compiling.
    return {
        // Adverts
        Window::Of<UIAdvertPopupWindow>(),
        Window::Of<UIAdvertRewardWindow>(),

        // Friends and groups
        Window::Of<UIFriendsWindow>(),
        Window::Of<UIInviteFriendWindow>(),
        Window::Of<UIGroupsWindow>(),
        Window::Of<UIGroupsManagementWindow>(),
        Window::Of<UIMailWindow>(),

        // Profile, league and rating
        Window::Of<UIProfileWindow>(),
        Window::Of<UILeagueWindow>(),
        Window::Of<UILeagueProgressWindow>(),
        Window::Of<UIRatingWindow>(),
        Window::Of<UIRatingRewardWindow>(),
        Window::Of<UILevelupWindow>(),

        // Tasks, the contract and the marathons
        Window::Of<UITasksWindow>(),
        Window::Of<UIContractWindow>(),
        Window::Of<UIIndividualMarathonWindow>(),
        Window::Of<UIMarathonWindow>(),

        // Guidance
        Window::Of<UIRateUsWindow>(),

        // Battle season
        Window::Of<UIBattleSeasonWindow>(),
        Window::Of<UIBattleSeasonBuyWindow>(),
        Window::Of<UIBattleSeasonIncentiveWindow>(),
        Window::Of<UIBattleSeasonStoreWindow>(),
    };
}

}  // namespace Tavrin::Ostra::Client
