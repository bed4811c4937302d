#include "client/ui_lobby/main_window/ui_main_window.h"

#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_lobby/battle_entry/ui_battle_mode_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "client/ui_shared/widgets/battle_button.h"
#include "client/ui_social/friends/ui_friends_window.h"
#include "client/ui_social/friends/ui_mail_window.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIMainWindow);

void UIMainWindow::OnWindowOpen(UIMainWindowModel& model) {
    // The lobby waits for this, so it is said also when the opening fails.
    const Subscription opened = OnDispose([&model] { model.TriggerFullInitialization(); });

    // The buttons come first: whatever else goes wrong, the player can still fight.
    HookButtons(model);
    InitWidgets(model);
    InitSocial(model);
    ShowDoll(model);
    model.TrySetLobbyFirstTime();
    PelmoSystem::Instance().SendEvent(PelmoEvent::Main);

    whileOpen += EveryFrame().Subscribe([&model] {
        if (!model.RetentionWiseRewarded() && model.OfflineStatus()) model.GetRetentionReward();
    });
}

void UIMainWindow::HookButtons(UIMainWindowModel& model) {
    // A tap marks its feature as seen before its window opens and closes this one.
    BindWidget(featureHighlighter, model.GameSystemLocator).Refresh();
    // A locked feature's controls let touches through to the figure's area, which says when the feature opens.
    whileOpen += senderView.Root().Pointer().Tapped.Subscribe([this](const ui::PointerEvent& tap) {
        UIFeatureHighlighter::TellWhenLockedOpens(featureHighlighter.Features(), tap.Position);
    });
    OnClick("battleButton", [] { RequestBattle(BattleModeType::SoloDM); });
    OnClick("customBattleButton", [] { UIStack::Instance().Open<UIBattleModeWindow>(); });
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    OnClick("arsenalButton", [] { UIStack::Instance().Open<UIArsenalWindow>(); });
    // A tap that came with the window's appearance opens nothing.
    auto profileReady = std::make_shared<bool>(false);
    whileOpen += Timer(350ms).Subscribe([profileReady] { *profileReady = true; });
    OnClick("profileButton", [profileReady] {
        if (*profileReady) UIStack::Instance().Open<UIProfileWindow>(UIProfileCategoryType::General, false);
    });
    OnClick("leagueButton", [] { UIStack::Instance().Open<UILeagueWindow>(false); });
    OnClick("readyButton", [&model] { model.ToggleGroupReady(); });
    OnClick("unreadyButton", [&model] { model.ToggleGroupReady(); });
    whileOpen += model.GroupStateChanged.Subscribe([this] { RefreshGroupButtons(); });
    RefreshGroupButtons();
}

void UIMainWindow::InitWidgets(UIMainWindowModel& model) {
    IGameSystemLocator& locator = model.GameSystemLocator;
    UIFeatureHighlighter::RefreshView(model.FeatureHighlighterSystem, battleFeatureView);
    BindWidget(headerWidget, locator, model.MetaModel, UIWindowId::MainWindow);
    BindWidget(userInfoView, locator, /*printID=*/true);
    BindWidget(advertWidget, std::make_shared<UIAdvertWidgetModel>(locator, model));
    BindWidget(chestWidget, std::make_shared<UIChestWidgetModel>(locator, model));
    BindWidget(boosterWidget, model.MetaModel, model.TimeSystem, locator);
    BindWidget(consumableCountIndicator, model);
    auto offers = std::make_shared<UICustomOfferWidgetModel>(locator);
    Task<> offersShown = customOfferWidget.Init(offers);
    whileOpen += OnDispose([this] { customOfferWidget.Deinit(); });
    BindWidget(leagueProgressView).Refresh(model.MetaModel.League);
    BindWidget(tasksWidget, model);
    BindWidget(taskTooltip, locator);
    RefreshTaskTooltip();
    // A crate opened or a video watched here counts for a task while the lobby stays open.
    whileOpen += model.TasksAdvanced.Subscribe([this] {
        RefreshTaskTooltip();
        tasksWidget.CheckNotifications();
    });
    // After the features' refresh: a marathon or gifts that are over give up their place.
    BindWidget(uiMarathonView, model);
    BindWidget(uiIndividualMarathonView, model);
    BindWidget(uiContractView, model);
    BindWidget(battleSeasonWidget, locator,
               UIBattleSeasonWidgetRequests{.GetActiveBattleSeason = [&model] { return model.GetActiveBattleSeason(); },
                                            .CheckForNotifications = &UIMainWindowModel::CheckForNotifications});
    InitArsenalNotificator(std::move(offersShown), std::move(offers));
}

// Custom offers come before the rent banner, so the banner waits for their list.
Task<> UIMainWindow::InitArsenalNotificator(Task<> offersShown, std::shared_ptr<UICustomOfferWidgetModel> offers) {
    try {
        co_await std::move(offersShown);
    } catch (const std::exception&) {
        // A failed load, or one that a newer load replaced: the count is what is known so far.
    }
    // The season's invitation and the custom offers come before the rent banner.
    const bool restricted = (Model().UIQueue && Model().UIQueue->WasInQueue<UIBattleSeasonIncentiveWindowModel>()) ||
                            offers->CustomOffersCount() > 0;
    BindWidget(arsenalNotificator, std::make_shared<UIArsenalNotificatorModel>(Model().GameSystemLocator), restricted)
        .Refresh();
}

void UIMainWindow::InitSocial(UIMainWindowModel& model) {
    OnClick("friendsButton", [] { UIStack::Instance().Open<UIFriendsWindow>(); });
    OnClick("mailButton", [] { UIStack::Instance().Open<UIMailWindow>(); });
    try {
        const GroupRequests requests{.RemoveUser = [&model](int index) { return model.RemoveUser(index); },
                                     .StartGroup = [&model] { return model.StartGroup(); }};
        BindWidget(groupsView, std::make_shared<GroupsViewModel>(model.GameSystemLocator, requests));
    } catch (const std::exception& error) {
        LogSystem::Instance().LogWarning(error.what());
    }
    whileOpen +=
        model.MetaModel.Friends.IncomingFriendsRequests.CountChanged.Subscribe([this] { RefreshNotifications(); });
    for (UILobbyNotificationBase* badge : notifications) BindWidget(*badge, model.GameSystemLocator);
    RefreshNotifications();
}

// A member coroutine of the window, so that a late list is not shown in a closed lobby.
Task<> UIMainWindow::RefreshTaskTooltip() {
    try {
        const int level = Model().MetaModel.UserLevel.Get();
        const auto tasks = co_await Model().GetTaskRawModels();
        taskTooltip.Refresh(level, tasks);
    } catch (const std::exception& error) {
        LogSystem::Instance().LogWarning(error.what());
    }
}

void UIMainWindow::RefreshNotifications() {
    for (UILobbyNotificationBase* badge : notifications) badge->Refresh();
}

void UIMainWindow::ShowDoll(UIMainWindowModel& model) {
    whileOpen += model.LobbyDollActionReceiverView->Follow(senderView);
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::VignetteIndex);
    UISystem::Instance().ToggleDoll(true);
    model.ResetDoll();
}

void UIMainWindow::RefreshGroupButtons() {
    const bool follows = Model().IsGroupInited() && !Model().IsSelfLeader();
    const bool ready = Model().IsSelfReady();
    Find("readyButton").SetActive(follows && !ready);
    Find("unreadyButton").SetActive(follows && ready);
    Find("groupBlocker").SetActive(follows && ready);
}

void UIMainWindow::OnBack() {
    if (Model().IsSelfReady()) return;
    UIStack::Instance().Open<UIInfoMessageWindow>(
        "item_confirm", "window_main_leave", &UISystem::Quit, [] {}, nullptr, "item_yes");
}

}  // namespace Tavrin::Ostra::Client
