/*
 * Runs the season window: it loads the season, spreads it over the views and turns their signals
 * into purchases, rewards and other windows. Opening and every change go through InternalInit,
 * which hides the content until the data is there; Refresh releases the views first and then loads
 * again. Loads can overlap, and a counter lets only the newest one draw. The handlers that talk to
 * the server are coroutines and take their arguments by value, since the sender's copy may be gone
 * when they resume.
 */
#include "client/ui_social/season/ui_battle_season_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/widgets/ui_strip_ends.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_store/widgets/store_ui_utils.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleSeasonWindow);

void UIBattleSeasonWindow::OnWindowOpen(UIBattleSeasonWindowModel& model) {
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    whileOpen += seasonMoneyView.Clicked.Subscribe([this] { OnSeasonMoneyClicked(); });
    whileOpen += previewView.Clicked.Subscribe([this] { OnSeasonMoneyClicked(); });
    whileOpen +=
        seasonView.Clicked.Subscribe([this](const BattlePassPosition& position) { OnPositionClicked(position); });
    whileOpen +=
        upgradeView.Clicked.Subscribe([this](const UIBattleSeasonModel& season) { OnUpgradeRequested(season); });
    whileOpen +=
        statView.BoostRequested.Subscribe([this](const BattleSeasonModel& season) { OnBoostRequested(season); });
    // The season ran out while the window was open: the reload finds none, says so and leaves.
    whileOpen += statView.Ended.Subscribe([this] { Refresh(true); });
    BindWidget(moneyWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::BattleSeasonWindow);
    FollowStripEnds(seasonView.ScrollRect(), Find("startShade"), Find("endShade"), whileOpen);
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    // Not awaited: the signals above are already connected, and the views are filled when the load
    // completes.
    InternalInit(true);
    PelmoSystem::Instance().SendEvent(PelmoEvent::BattleSeason, -1);
}

Task<> UIBattleSeasonWindow::InternalInit(bool hardReset) {
    // Each load remembers its own number. If a refresh starts load 2 while load 1 is waiting, load
    // 1 finds 1 != 2 on waking and stops before touching the views.
    const int load = ++loads;
    asyncContainer.SetAlpha(0);
    UIBattleSeasonLoad loaded = co_await Model().GetActiveSeason();
    if (load != loads) co_return;
    // On this path the content stays hidden, and activeSeason keeps what the previous load left in
    // it.
    if (!loaded.Season) {
        Leave(loaded.ErrorKey);
        co_return;
    }
    // Moved into the member first, so the reference below points at data that outlives this
    // coroutine; OnBoostRequested reads it later.
    activeSeason = std::move(loaded.Season);
    const UIBattleSeasonModel& season = *activeSeason;
    const bool complete = UIBattleSeasonWindowModel::IsMaxStageReached(season);
    // The same position feeds the preview, the selection and the scroll, so the three agree after
    // each load.
    const BattlePassPosition focus = UIBattleSeasonWindowModel::GetFirstNotTaken(season);

    // First, while the layout is as the last frame left it: the track makes the columns that fit in it.
    if (hardReset) seasonView.Init(season);
    seasonMoneyView.Init(UIBattleSeasonWindowModel::GetBattleSeasonMoney(season.SeasonInstance), complete);
    upgradeView.Init(season);
    statView.Init(Model(), season);
    hitView.Init(season);
    // OnPositionClicked may have filled the preview while this load was waiting, so its
    // subscriptions are dropped before it is filled again.
    previewView.Deinit();
    previewView.Init(focus);
    seasonView.SetSelection(focus);
    seasonView.SetTargetPosition(focus);
    asyncContainer.SetAlpha(1);
}

// The flag must match that of the InternalInit that follows. The track's Init adds to the columns
// it has, so building it anew without this release would leave old columns beside new data.
void UIBattleSeasonWindow::InternalDeinit(bool hardReset) {
    seasonMoneyView.Deinit();
    upgradeView.Deinit();
    statView.Deinit();
    previewView.Deinit();
    hitView.Deinit();
    if (hardReset) seasonView.Deinit();
}

void UIBattleSeasonWindow::Refresh(bool hardReset) {
    InternalDeinit(hardReset);
    InternalInit(hardReset);
}

void UIBattleSeasonWindow::Leave(const std::string& errorKey) {
    // The key comes from the load result and is translated here, so the message fits the reason
    // why there is no season.
    UISystem::Instance().ShowNotification(Localize(errorKey), true);
    OnBack();
}

Task<> UIBattleSeasonWindow::OnPositionClicked(BattlePassPosition position) {
    // Only a reward ready to be taken goes to the server; a press on any other position just
    // changes the preview.
    if (position.GetState() == BattlePassPositionState::Available) {
        const MetaUniversalResponse reply = co_await Model().TakeSeasonReward(position);
        // The reload runs on by itself; the reward shows over it.
        Refresh(true);
        // The track is reloaded whether or not the reward was granted, so a refusal also ends with
        // the server's current state on screen.
        if (reply.Success()) {
            UIStack::Instance().Open<UIRewardWindow>(reply.reward, Model().MetaModel);
        } else {
            TellTakeFailed(reply);
        }
    }
    // After a reward was taken this preview is temporary: the reload replaces it with the first
    // position not yet taken.
    previewView.Deinit();
    previewView.Init(position);
}

Task<> UIBattleSeasonWindow::OnBoostRequested(BattleSeasonModel season) {
    // Checked before the server is asked. When the player cannot pay, the bank opens and nothing
    // is reloaded, as nothing has changed.
    if (!Model().CanBuySeasonUpgrade(season)) {
        SimpleUIUtils::OpenBank(Model().GameSystemLocator, UIWindowId::BattleSeasonWindow,
                                season.Content().upgradeStoreItemLink);
        co_return;
    }
    // The choice of reload after this reads activeSeason, which still holds the season from before
    // the purchase. A boost that reaches the last stage therefore still rebuilds the track, and
    // only boosts after that leave it standing.
    const MetaUniversalResponse reply = co_await Model().BuySeasonUpgrade(season);
    // Once the last stage is reached a boost only adds season currency, and the track stays as it is.
    Refresh(!activeSeason || !UIBattleSeasonWindowModel::IsMaxStageReached(*activeSeason));
    if (!reply.Success()) UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
}

void UIBattleSeasonWindow::OnUpgradeRequested(const UIBattleSeasonModel& model) {
    UIStack::Instance().Open<UIBattleSeasonBuyWindow>(model);
}

// Shared by the season money display and the store button of the preview.
void UIBattleSeasonWindow::OnSeasonMoneyClicked() {
    UIStack::Instance().Open<UIBattleSeasonStoreWindow>(UIWindowId::BattleSeasonWindow);
}

// Also the way out for Leave. If the stack cannot go back to the main window, this window closes
// itself, so the player is not left on an empty screen.
void UIBattleSeasonWindow::OnBack() {
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
