/*
 * Runs the purchase of a season pass and the popup that leads into the season. A card's click
 * reaches OnPurchaseRequested, which either sends the player to the bank or awaits the purchase
 * through the window model and then goes back. The popup hands the season window to the queue that
 * its model refers to, then closes.
 */
#include "client/ui_social/season/ui_battle_season_buy_windows.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_social/season/ui_battle_season_window.h"
#include "client/ui_store/widgets/store_ui_utils.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleSeasonBuyWindow);
OSTRA_WINDOW(UIBattleSeasonIncentiveWindow);

UIBattleSeasonBuyWindowModel::UIBattleSeasonBuyWindowModel(IGameSystemLocator& locator,
                                                           Client::UIBattleSeasonModel uiBattleSeasonModel)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      UIBattleSeasonModel(std::move(uiBattleSeasonModel)),
      battleSeasonSystem(locator.GetSystem<BattleSeasonSystem>()) {}

bool UIBattleSeasonBuyWindowModel::CanBuyBattlePass(const BattlePassModel& pass) const {
    return battleSeasonSystem.CanBuyBattlePass(pass);
}

Task<MetaUniversalResponse> UIBattleSeasonBuyWindowModel::BuyBattlePass(BattlePassModel pass) {
    // This local lives in the coroutine frame until the reply is returned, so it spans the whole
    // wait.
    const auto busy = Busy();
    co_return co_await battleSeasonSystem.BuyBattlePass(pass);
}

void UIBattleSeasonBuyWindow::OnWindowOpen(UIBattleSeasonBuyWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    // The subscriptions belong to whileOpen, not to the cards.
    for (UIBattlePassView* card : {&premiumPassView, &ultraPassView}) {
        whileOpen += card->Clicked.Subscribe([this](const BattlePassModel& pass) { OnPurchaseRequested(pass); });
    }
    BindWidget(moneyWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::BattleSeasonBuyWindow);
    // One answer serves both cards: with the premium pass held, the ultra card is disabled as
    // well, and the other way round.
    const bool canBuy = model.CanBuyAnyPass();
    BindWidget(premiumPassView, model.GameSystemLocator, model.UIBattleSeasonModel.PremiumPass, canBuy);
    BindWidget(ultraPassView, model.GameSystemLocator, model.UIBattleSeasonModel.UltraPass, canBuy);
}

// The pass is taken by value because the coroutine goes on after the click handler, and the
// reference it was given, are gone.
Task<> UIBattleSeasonBuyWindow::OnPurchaseRequested(BattlePassModel pass) {
    if (!Model().CanBuyBattlePass(pass)) {
        SimpleUIUtils::OpenBank(Model().GameSystemLocator, UIWindowId::BattleSeasonBuyWindow,
                                pass.Content().storeItemLink);
        co_return;
    }
    const MetaUniversalResponse reply = co_await Model().BuyBattlePass(pass);
    // A failed purchase only adds this notification; the way back below is the same as after a
    // success.
    if (!reply.Success()) UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
    // The season window loads the season again as it opens, so a bought pass shows at once.
    OnBack();
}

void UIBattleSeasonBuyWindow::OnBack() {
    // BackTo reports whether it got to the season window; if not, this window just closes.
    if (!UIStack::Instance().BackTo(UIWindowId::BattleSeasonWindow)) CloseWindow();
}

void UIBattleSeasonIncentiveWindow::OnWindowOpen(UIBattleSeasonIncentiveWindowModel& model) {
    OnClick("actionButton", [this, &model] {
        // The model holds the queue weakly, so it may be gone by the time of the click. Then
        // nothing is added and the popup only closes.
        if (const std::shared_ptr<UIQueue> queue = model.Queue.lock()) {
            queue->Add<UIBattleSeasonWindow>(std::make_shared<UIBattleSeasonWindowModel>(model.GameSystemLocator));
        }
        CloseWindow();
    });
}

}  // namespace Tavrin::Ostra::Client
