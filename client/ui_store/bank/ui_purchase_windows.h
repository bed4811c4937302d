// The two small dialogs of the lobby's store: confirming one purchase, and offering to go to the bank for a currency.
#pragma once

#include <functional>
#include <string>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/rewards/ui_item_views.h"
#include "client/ui_store/widgets/ui_price_button.h"

namespace Tavrin::Ostra::Client {

class UIConfirmPurchaseWindowModel final : public UIWindowModelBase {
public:
    // A null action shows the dialog without its confirm button. `callerWindow` is where the bank returns to.
    UIConfirmPurchaseWindowModel(IGameSystemLocator& locator, std::string bodyText, UIItemModels productsAsModels,
                                 Prices prices, UIWindowId callerWindow, std::function<void()> purchaseAction)
        : BodyText(std::move(bodyText)),
          PurchaseAction(std::move(purchaseAction)),
          ProductsAsModels(std::move(productsAsModels)),
          PricesToPay(std::move(prices)),
          CallerWindow(callerWindow),
          GameSystemLocator(locator) {}

    const std::string BodyText;
    const std::function<void()> PurchaseAction;
    const UIItemModels ProductsAsModels;
    const Prices PricesToPay;
    const UIWindowId CallerWindow;
    IGameSystemLocator& GameSystemLocator;
};

// Shows the first product, its price and a line of text; the price button buys, or leads to the bank.
class UIConfirmPurchaseWindow final : public UIWindow<UIConfirmPurchaseWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ConfirmPurchaseWindow;
    static constexpr std::string_view Layout = "windows/confirm_purchase";

private:
    void OnWindowOpen(UIConfirmPurchaseWindowModel& model) override;

    ui::Text& bodyText = Find<ui::Text>("bodyText");
    UIPriceButton& priceButton = Attach<UIPriceButton>("priceButton");
    UIItemView& itemView = Attach<UIItemView>("itemView");
};

class UICurrencyWindowModel final : public UIWindowModelAsync {
public:
    UICurrencyWindowModel(IGameSystemLocator& locator, MoneyType moneyType, UIWindowId executorWindowId);

    IGameSystemLocator& GameSystemLocator;
    const MoneyType Currency;
    const StoreItemCategory BankCategory;
    const UIWindowId ExecutorWindowId;
};

// Asks whether to go to the bank for a currency.
class UICurrencyWindow final : public UIWindow<UICurrencyWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::CurrencyWindow;
    static constexpr std::string_view Layout = "windows/currency";

private:
    void OnWindowOpen(UICurrencyWindowModel& model) override;
};

}  // namespace Tavrin::Ostra::Client
