/*
 * Keeps one price and compares it with the player's money at Init and on each money event. The
 * result, the missing currency or nothing, drives the label's colour, the dark face and what a
 * press does: the owner's purchase signal or the bank. A press uses the result of the last
 * comparison and makes none of its own.
 */
#include "client/ui_store/widgets/ui_price_button.h"

#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_store/bank/ui_bank_window.h"

namespace Tavrin::Ostra::Client {

void UIPriceButton::Init(IGameSystemLocator& locator, Prices price, UIWindowId callerWindow,
                         std::optional<std::string> customLabel) {
    gameSystemLocator = &locator;
    metaModel = &locator.GetSystem<MetaModel>();
    savedPrice = std::move(price);
    customPriceLabel = std::move(customLabel);
    bankCallerWindow = callerWindow;
    // Words on a price button are an action's, written in capitals as every button's are.
    if (customPriceLabel) label.Set("caps", "true");
    button.SetInteractable(true);
    disposable += button.Clicked.Subscribe([this] { ButtonHandler(); });
    disposable += Merge(metaModel->Money.Added, metaModel->Money.Replaced).Subscribe([this] { MoneyChangedHandler(); });
    MoneyChangedHandler();
}

ui::Element& UIPriceButton::MakeShortFace(ui::Button& button) {
    ui::Element& face = ui::Template("widgets/price_short").Create(button);
    // First among the button's children, so the label stays above it; hidden until a comparison
    // finds money short.
    face.SetSiblingIndex(0);
    face.SetActive(false);
    return face;
}

void UIPriceButton::Deinit() {
    disposable.Clear();
}

void UIPriceButton::MoneyChangedHandler() {
    insufficientMoneyType = metaModel->GetInsufficientMoneyType(savedPrice);
    label.SetColor(IsEnoughMoney() ? faceTextColor : UISystem::InsufficientTextColor);
    shortFace.SetActive(!IsEnoughMoney());
    // Written on every money change, so a text set by the owner through SetText lasts only until
    // the next one.
    label.SetText(customPriceLabel ? *customPriceLabel : SimpleUIUtils::GetPriceFormat(savedPrice));
}

void UIPriceButton::ButtonHandler() {
    if (IsEnoughMoney()) {
        clickedWhenEnough.Emit();
        return;
    }
    // The dereference holds because IsEnoughMoney is false only when a missing currency is stored.
    UIStack::Instance().Open<UIBankWindow>(SimpleUIUtils::GetBankCategory(*insufficientMoneyType), bankCallerWindow);
}

}  // namespace Tavrin::Ostra::Client
