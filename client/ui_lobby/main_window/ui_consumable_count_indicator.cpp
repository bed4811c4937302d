/*
 * Shows the player's stock of armour, medkits and grenades, and turns a press on a buy button into
 * a purchase confirmation. Each small view follows the amount of its own consumable and passes
 * presses on with the model attached, so one handler in the indicator serves all three. The views
 * hold their own subscriptions and the indicator holds those to the views, so closing has to end
 * both layers.
 */
#include "client/ui_lobby/main_window/ui_consumable_count_indicator.h"

#include <algorithm>

#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/ui_lobby/main_window/ui_main_window_model.h"
#include "client/ui_store/widgets/store_ui_utils.h"

namespace Tavrin::Ostra::Client {

void UILobbyConsumableView::Init(std::shared_ptr<ConsumableModel> consumableModel) {
    disposable += consumableModel->Amount.Subscribe([this](int amount) { UpdateAmount(amount); });
    disposable += buyButton.Clicked.Subscribe([this, consumableModel] { Clicked.Emit(consumableModel); });
}

void UILobbyConsumableView::UpdateAmount(int amount) {
    constexpr int MostShown = 99;
    // A negative amount reads 0. With the default threshold of 5, an amount of 5 shows "5" and the
    // low-stock mark, 99 shows "99", and 100 hides the text in favour of the infinity sign.
    amountText.SetText(std::to_string(std::clamp(amount, 0, MostShown)));
    amountText.SetActive(amount <= MostShown);
    infinityImage.SetActive(amount > MostShown);
    notificationImage.SetActive(amount <= notificationAmount);
}

void UIConsumableCountIndicator::Init(UIMainWindowModel& windowModel) {
    auto& consumables = windowModel.GameSystemLocator.GetSystem<ConsumableSystem>();
    armorView.Init(consumables.GetConsumable(ConsumableType::Armor));
    medkitView.Init(consumables.GetConsumable(ConsumableType::Medkit));
    grenadeView.Init(consumables.GetConsumable(ConsumableType::Grenade));
    // The handler keeps a reference to the window's model, so that model must outlive the
    // subscriptions that Deinit clears.
    const auto buy = [&windowModel](const std::shared_ptr<ConsumableModel>& consumable) {
        SimpleUIUtils::ConfirmPurchaseConsumable(consumable->Content().consumableType, windowModel,
                                                 UIWindowId::MainWindow, windowModel.GameSystemLocator);
    };
    for (UILobbyConsumableView* view : {&armorView, &medkitView, &grenadeView})
        disposables += view->Clicked.Subscribe(buy);
}

void UIConsumableCountIndicator::Deinit() {
    for (UILobbyConsumableView* view : {&armorView, &medkitView, &grenadeView}) view->Deinit();
    disposables.Clear();
}

}  // namespace Tavrin::Ostra::Client
