/*
 * Fills the bank's cards from content documents and turns a press into one Clicked event that
 * carries the card's entry. Init stores the window's model and the entry, then the InitInternal of
 * the card's kind writes the texts, sets up the button and subscribes. Cards for real money read
 * the entry's bankItem, the others its storeItem, so the kind of card has to match the entry. No
 * card buys anything itself: the listener to Clicked does. The advert cards also redraw themselves
 * whenever the time changes.
 */
#include "client/ui_store/bank/ui_bank_item_views.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_shared/chests/ui_chest_info_window.h"
#include "client/ui_shared/chests/ui_chest_widget.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void UIBankItemViewBase::Init(UIBankWindowModel& model, UIBankItemModel item) {
    // Both fields are set before InitInternal, since the overrides read them at once. The model is
    // kept as a bare pointer and must outlive the card's use.
    windowModel = &model;
    itemModel = item;
    InitInternal();
}

// Overrides that take the press from elsewhere or check it first leave this call out; with it, one
// press could raise Clicked twice.
void UIBankItemViewBase::InitInternal() {
    disposable += ActionButton().Clicked.Subscribe([this] { RaiseClicked(); });
}

void UIBankItemViewBase::ShowTexts(const std::string& nameCode, const std::string& amountCode,
                                   const std::string& amountTitleCode, const std::string& pictureResourceId,
                                   bool light) {
    // The picture does not depend on the language, so it stays outside the handler.
    SetPicture(pictureResourceId);
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe(
        [this, nameCode, amountCode, amountTitleCode, light] {
            SetName(Localize(nameCode));
            SetAmount(amountCode.empty() ? "" : Localize(amountCode));
            const std::string title = amountTitleCode.empty() ? "" : Localize(amountTitleCode);
            SetStateLine(title);
            // The light needs both the caller's wish and a title: without a title it stays off
            // even if light is true.
            SetLight(light && !title.empty());
        });
}

void UIBankItemGoldView::InitInternal() {
    UIBankItemViewBase::InitInternal();
    // The entry must carry a bankItem here; UIBankWindowModel::ValidBankItemsOf builds such
    // entries.
    const BankItemContentDataDocument& item = *itemModel.bankItem;
    ShowTexts(item.nameCode, item.productAmountCode, item.productAmountTitleCode, item.pictureResourceId, true);
    ActionButton().Label().SetLiteral(windowModel->GetBankItemPrice(item));
}

void UIBankItemPremiumView::InitInternal() {
    UIBankItemViewBase::InitInternal();
    const BankItemContentDataDocument& item = *itemModel.bankItem;
    // Differs from the gold card in the last argument: a booster never asks for the light.
    ShowTexts(item.nameCode, item.productAmountCode, item.productAmountTitleCode, item.pictureResourceId, false);
    ActionButton().Label().SetLiteral(windowModel->GetBankItemPrice(item));
}

void UIBankItemFreeGoldView::InitInternal() {
    UIBankItemViewBase::InitInternal();
    // Free gold is a store item and not a bank item, so its button takes the text from the
    // document's price code instead of asking for a price.
    const StoreItemContentDataDocument& item = *itemModel.storeItem;
    ShowTexts(item.nameCode, item.productAmountCode, item.productAmountTitleCode, item.pictureResourceId, true);
    // A word, not an amount: an action in capitals, as on every button.
    ActionButton().Label().Set("caps", "true");
    ActionButton().Label().SetKey(item.priceCode);
}

// Does without the base's InitInternal: the press comes from the price button's own stream, and a
// subscription to the action button would be a second source of Clicked.
void UIBankItemCommonView::InitInternal() {
    const StoreItemContentDataDocument& item = *itemModel.storeItem;
    PriceButton().Init(windowModel->GameSystemLocator, item.prices, UIWindowId::BankWindow, Localize(item.priceCode));
    disposable += PriceButton().OnPurchaseClickAsObservable().Subscribe([this] { RaiseClicked(); });
    ShowTexts(item.nameCode, item.productAmountCode, item.productAmountTitleCode, item.pictureResourceId, true);
    // A discount shows what it takes off.
    if (!item.oldPriceCode.empty()) {
        // The code is copied into the handler, which can run long after this method has returned.
        disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe(
            [this, code = item.oldPriceCode] { SetOldPrice(Localize(code)); });
    }
}

void UIBankItemCommonView::DeinitInternal() {
    // Subscriptions are dropped before the button they listen to is taken down.
    UIBankItemViewBase::DeinitInternal();
    PriceButton().Deinit();
}

void UIBankItemChestView::InitInternal() {
    const StoreItemContentDataDocument& item = *itemModel.storeItem;
    // Decided when the card is filled. BuyChest looks for the chest again at the press, so what
    // happens then follows the chests held at that moment and not the label.
    if (windowModel->FindUnopenedChest(itemModel)) {
        // Already paid for: the press opens it.
        PriceButton().Init(windowModel->GameSystemLocator, {}, UIWindowId::BankWindow, Localize("item_open"));
        disposable += PriceButton().OnPurchaseClickAsObservable().Subscribe([this] { RaiseClicked(); });
        ShowTexts(item.nameCode, item.productAmountCode, "", item.pictureResourceId, false);
        SetStateLine(Localize("window_bank_chest_paid"));
    } else {
        // Brings in the price, the press and the texts of an ordinary store card. Either branch
        // initialises the price button, which the inherited DeinitInternal takes down.
        UIBankItemCommonView::InitInternal();
        SetLight(false);
    }
    InfoButton().SetActive(true);
    disposable += InfoButton().Clicked.Subscribe(
        [this] { UIStack::Instance().Open<UIChestInfoWindow>(UIBankWindowModel::GetChestInfo(itemModel)); });
}

// Leaves out the base's InitInternal, whose plain subscription would raise Clicked without asking
// the timer.
void UIBankItemAdvertGoldView::InitInternal() {
    const StoreItemContentDataDocument& item = *itemModel.storeItem;
    // The use is counted at the press, whatever the advert's outcome, so the daily limit cannot be passed.
    disposable += ActionButton().Clicked.Subscribe([this] {
        // Asked again at the press, because the button's look dates from the last UpdateView.
        if (!windowModel->AdvertTimer.CanBeUsed()) return;
        windowModel->AdvertTimer.MarkAsUsed();
        UpdateView();
        RaiseClicked();
    });
    ShowTexts(item.nameCode, item.productAmountCode, "", item.pictureResourceId, true);
    disposable += windowModel->TimeChanged().Subscribe([this] { UpdateView(); });
    // Runs after ShowTexts, whose handler writes the state line too; the count of uses has to be
    // the later one.
    UpdateView();
}

void UIBankItemAdvertGoldView::UpdateView() {
    LocalTimer& timer = windowModel->AdvertTimer;
    // With 2 uses out of 5 the line reads "2 / 5".
    SetStateLine(Format("{0} / {1}", timer.DailyUsed(), timer.DailyLimit()));
    const bool usable = timer.CanBeUsed();
    ActionButton().SetInteractable(usable);
    // Capitals suit the word on a usable button; the waiting time that replaces it is shown
    // without them.
    ActionButton().Label().Set("caps", usable ? "true" : "false");
    if (usable) {
        ActionButton().Label().SetText(Localize("window_bank_advert_gold_take"));
    } else {
        ActionButton().Label().SetLiteral(timer.GetWaitTime());
    }
}

void UIBankItemAdvertChestView::InitInternal() {
    UIBankItemViewBase::InitInternal();
    const StoreItemContentDataDocument& item = *itemModel.storeItem;
    ShowTexts(item.nameCode, "", "", item.pictureResourceId, true);
    disposable += windowModel->TimeChanged().Subscribe([this] { UpdateView(); });
    UpdateView();
}

void UIBankItemAdvertChestView::UpdateView() {
    using enum UIChestWidgetModel::State;
    const UIChestWidgetModel& chest = *windowModel->AdvertChestModel;
    const auto state = chest.GetChestState();
    // A chest that is ready can be pressed at once, one that wants an advert only while
    // AdvertState is true, and one that still waits not at all.
    ActionButton().SetInteractable(state == Available || (state == Watchable && chest.AdvertState()));
    // An action in capitals, as on every button; the time left as the time widget writes it.
    ActionButton().Label().Set("caps", state == Unavailable ? "false" : "true");
    switch (state) {
        case Available:
            SetStateLine(Localize("window_bank_chest_ready"));
            ActionButton().Label().SetText(Localize("item_open"));
            break;
        case Watchable:
            SetStateLine(Localize("window_bank_chest_for_advert"));
            ActionButton().Label().SetText(Localize("item_watch"));
            break;
        case Unavailable: {
            // The division drops the remainder and the 1 makes up for it: 400 gives 1 and 59999
            // gives 60, so a wait that is not over never reads as zero. An exact 60000 gives 61.
            const std::string left = SimpleUIUtils::FormatTimeReduced(chest.GetTimeLeft() / 1000 + 1);
            SetStateLine(Localize("window_bank_chest_later"));
            ActionButton().Label().SetLiteral(left);
            // Reached at each update while the chest waits, so the call has to bear being
            // repeated.
            chest.SetChestNotification();
            break;
        }
    }
}

}  // namespace Tavrin::Ostra::Client
