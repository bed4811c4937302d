// The lobby's main window: the player and their money, the figure, the free rewards and the way into battle.
#pragma once

#include "client/core/ui_framework/ui_window.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_lobby/guidance/meta_tutorial_step.h"
#include "client/ui_lobby/main_window/ui_arsenal_notificator.h"
#include "client/ui_lobby/main_window/ui_booster_widget.h"
#include "client/ui_lobby/main_window/ui_consumable_count_indicator.h"
#include "client/ui_lobby/main_window/ui_main_window_model.h"
#include "client/ui_lobby/main_window/ui_progress_widgets.h"
#include "client/ui_shared/chests/ui_chest_widget.h"
#include "client/ui_social/adverts/ui_advert_widget.h"
#include "client/ui_social/friends/groups_view.h"
#include "client/ui_social/friends/ui_lobby_notifications.h"
#include "client/ui_social/guidance/ui_feature_highlighter.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_user_info_view.h"
#include "client/ui_social/season/ui_battle_season_widget.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace Tavrin::Ostra::Client {

// The fields find their widgets in the layout by name as the window is built, and opening then
// binds them to the model. Subscriptions made while opening go into whileOpen, so handlers that
// capture the model or this window belong there too.
class UIMainWindow final : public UIWindowAsync<UIMainWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::MainWindow;
    static constexpr std::string_view Layout = "windows/main";

private:
    // The signal that opening has ended is registered before any other step, as a disposal, so an
    // exception in a later step still sends it. The order of the steps matters as well:
    // HookButtons refreshes the features before InitWidgets lets single widgets hide themselves.
    void OnWindowOpen(UIMainWindowModel& model) override;
    // Does nothing while the player is marked ready in a group; otherwise it asks for confirmation
    // before quitting.
    void OnBack() override;

    void InitWidgets(UIMainWindowModel& model);
    // Both parameters are taken by value, so the coroutine owns them while it waits. When the wait
    // ends, even by an exception, the banner is bound as restricted if the season's invitation was
    // in the queue or at least one custom offer is known.
    Task<> InitArsenalNotificator(Task<> offersShown, std::shared_ptr<UICustomOfferWidgetModel> offers);
    void HookButtons(UIMainWindowModel& model);
    void ShowDoll(UIMainWindowModel& model);
    // The ready controls are for members who follow a leader. A follower who is not ready sees
    // readyButton; one who is ready sees unreadyButton and groupBlocker; a leader, or a player
    // without a group, sees none of the three.
    void RefreshGroupButtons();
    // An exception while the groups view is set up is logged and swallowed here, so the badges
    // after it are still bound and refreshed.
    void InitSocial(UIMainWindowModel& model);
    void RefreshNotifications();
    // Runs at opening and again after each TasksAdvanced. The level is read before the wait, so
    // the tooltip uses the level from when the request began.
    Task<> RefreshTaskTooltip();

    // Several names here are attached a second time below as the widget itself, such as
    // "chestWidget" and "marathonFeature". Renaming one in the layout means changing both places.
    UIFeatureHighlighter featureHighlighter{
        {&Attach<UIFeatureView>("chestWidget", FeatureType::FreeChest),
         &Attach<UIFeatureView>("advertWidget", FeatureType::Video),
         &Attach<UIFeatureView>("boosterFeature", FeatureType::Booster),
         &Attach<UIFeatureView>("arsenalFeature", FeatureType::Arsenal),
         &Attach<UIFeatureView>("tasksFeature", FeatureType::Tasks),
         &Attach<UIFeatureView>("contractFeature", FeatureType::Contract),
         &Attach<UIFeatureView>("individualMarathonFeature", FeatureType::IndividualMarathon),
         &Attach<UIFeatureView>("marathonFeature", FeatureType::Marathon),
         &Attach<UIFeatureView>("battleSeasonFeature", FeatureType::BattleSeason),
         &Attach<UIFeatureView>("profileFeature", FeatureType::Profile),
         &Attach<UIFeatureView>("ratingFeature", FeatureType::Rating),
         &Attach<UIFeatureView>("friendsFeature", FeatureType::Friends),
         &Attach<UIFeatureView>("mailFeature", FeatureType::Mail),
         &Attach<UIFeatureView>("bankFeature", FeatureType::Bank),
         &Attach<UIFeatureView>("customOfferWidget", FeatureType::CustomOffer),
         // A group is made of friends.
         &Attach<UIFeatureView>("groupsFeature", FeatureType::Friends)}};
    // What the steps of the lobby tutorial press.
    MetaTutorialActionTarget& friendsTarget = Attach<MetaTutorialActionTarget>("friendsButton", "friends");
    MetaTutorialActionTarget& leagueTarget = Attach<MetaTutorialActionTarget>("leagueButton", "league");
    MetaTutorialActionTarget& tasksTarget = Attach<MetaTutorialActionTarget>("tasksWidget/actionButton", "tasks");
    MetaTutorialActionTarget& seasonTarget =
        Attach<MetaTutorialActionTarget>("battleSeasonWidget/actionButton", "season");
    MetaTutorialActionTarget& offerTarget = Attach<MetaTutorialActionTarget>("customOfferWidget/actionButton", "offer");
    MetaTutorialActionTarget& contractTarget =
        Attach<MetaTutorialActionTarget>("contractFeature/actionButton", "contract");
    // Kept out of the highlighter's list, so InitWidgets refreshes it by a separate call.
    UIFeatureView& battleFeatureView = Attach<UIFeatureView>("battleFeature", FeatureType::Battle);
    // Serves two purposes: the figure follows its input, and a tap that lands on it is checked
    // against the locked features by position.
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    UIUserInfoView& userInfoView = Attach<UIUserInfoView>("userInfoView");
    UIAdvertWidget& advertWidget = Attach<UIAdvertWidget>("advertWidget");
    UIChestWidget& chestWidget = Attach<UIChestWidget>("chestWidget");
    UIBoosterWidget& boosterWidget = Attach<UIBoosterWidget>("boosterWidget");
    UIConsumableCountIndicator& consumableCountIndicator = Attach<UIConsumableCountIndicator>("consumables");
    UIArsenalNotificator& arsenalNotificator = Attach<UIArsenalNotificator>("arsenalNotificator");
    GroupsView& groupsView = Attach<GroupsView>("groupsView");
    // InitSocial binds every badge in this list and RefreshNotifications refreshes them all, so a
    // new badge only has to be added here.
    std::vector<UILobbyNotificationBase*> notifications{&Attach<UILobbyMailNotification>("mailButton")};
    // Its Init returns the task that the arsenal banner waits for, so it is started by hand
    // instead of through BindWidget, and its Deinit is registered separately.
    UICustomOfferWidget& customOfferWidget = Attach<UICustomOfferWidget>("customOfferWidget");
    UILeagueProgressView& leagueProgressView = Attach<UILeagueProgressView>("leagueProgressView");
    UITasksWidget& tasksWidget = Attach<UITasksWidget>("tasksWidget");
    UITaskTooltip& taskTooltip = Attach<UITaskTooltip>("taskTooltip");
    UIIndividualContractView& uiContractView = Attach<UIIndividualContractView>("contractFeature");
    UIIndividualMarathonView& uiIndividualMarathonView = Attach<UIIndividualMarathonView>("individualMarathonFeature");
    UIMarathonView& uiMarathonView = Attach<UIMarathonView>("marathonFeature");
    UIBattleSeasonWidget& battleSeasonWidget = Attach<UIBattleSeasonWidget>("battleSeasonWidget");
};

}  // namespace Tavrin::Ostra::Client
