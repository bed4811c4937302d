/*
 * Fills the store's two small dialogs from their models and routes their buttons. The purchase
 * dialog runs the action its caller supplied; the currency dialog closes itself and opens the bank
 * at the category that matches the currency.
 */
#include "client/ui_store/bank/ui_purchase_windows.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIConfirmPurchaseWindow);
OSTRA_WINDOW(UICurrencyWindow);

void UIConfirmPurchaseWindow::OnWindowOpen(UIConfirmPurchaseWindowModel& model) {
    priceButton.Root().SetActive(model.PurchaseAction != nullptr);
    BindWidget(priceButton, model.GameSystemLocator, model.PricesToPay, model.CallerWindow);
    // The price button acts first: it buys, or opens the bank; then the dialog goes.
    whileOpen += priceButton.OnPurchaseClickAsObservable().Subscribe([&model] {
        // Calling an empty std::function throws, hence the test even though the button is hidden
        // in that case.
        if (model.PurchaseAction) model.PurchaseAction();
    });
    whileOpen += priceButton.OnAnyClickAsObservable().Subscribe([this] { CloseWindow(); });
    bodyText.SetText(model.BodyText);
    // With no products the item view stays unbound, since front() must not be called on an empty
    // list.
    if (!model.ProductsAsModels.empty()) BindWidget(itemView, *model.ProductsAsModels.front());
    Find<ui::Text>("priceText").SetText(SimpleUIUtils::GetPriceFormat(model.PricesToPay));
}

UICurrencyWindowModel::UICurrencyWindowModel(IGameSystemLocator& locator, MoneyType moneyType,
                                             UIWindowId executorWindowId)
    : GameSystemLocator(locator),
      Currency(moneyType),
      BankCategory(SimpleUIUtils::GetBankCategory(moneyType)),
      ExecutorWindowId(executorWindowId) {}

void UICurrencyWindow::OnWindowOpen(UICurrencyWindowModel& model) {
    // Silver is the one currency tested for; any other value gets the gold text and the gold icon.
    Find<ui::Text>("questionText")
        .SetText(
            Format(Localize("window_currency_question"),
                   Localize(model.Currency == MoneyType::Silver ? "window_currency_silver" : "window_currency_gold")));
    Find<ui::Image>("currencyIcon").SetSprite(model.Currency == MoneyType::Silver ? "icons/silver" : "icons/gold");
    OnClick("declineButton", [this] { CloseWindow(); });
    OnClick("acceptButton", [this, &model] {
        // Both values are copied out before CloseWindow, so that opening the bank does not read
        // the model of a window already closed.
        const auto category = model.BankCategory;
        const auto executor = model.ExecutorWindowId;
        CloseWindow();
        UIStack::Instance().Open<UIBankWindow>(category, executor);
    });
}

}  // namespace Tavrin::Ostra::Client
