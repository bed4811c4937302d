/*
 * Shows the gold and silver balances beside a sale badge, each of which opens the bank at its own
 * category with the same return window. Balances are redrawn on the model's money events, while
 * the marker on gold is worked out again on time changes. A press on either currency is passed up
 * through the header's own subject; a press on the sale badge is not.
 */
#include "client/ui_store/widgets/ui_money_header_widget.h"

#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_store/bank/ui_bank_window.h"

namespace Tavrin::Ostra::Client {

void UIMoneyView::Init(IGameSystemLocator& /*locator*/, const MetaModel& metaModel, UIWindowId executorWindowId) {
    disposable += bankButton.Clicked.Subscribe([this, executorWindowId] {
        Pressed.Emit();
        UIStack::Instance().Open<UIBankWindow>(bankCategory, executorWindowId);
    });
    // Reads the balance from the model, so the first draw and both money events share one path. A
    // currency with no entry leaves the text as it was.
    const auto refresh = [this, &wallet = metaModel.Money] {
        if (const int* amount = wallet.Find(moneyType)) currencyText.SetText(std::to_string(*amount));
    };
    disposable += Merge(metaModel.Money.Added, metaModel.Money.Replaced).Subscribe(refresh);
    refresh();
}

void UISaleView::Init(IGameSystemLocator& /*locator*/, UIWindowId executorWindowId) {
    disposable += bankButton.Clicked.Subscribe(
        [executorWindowId] { UIStack::Instance().Open<UIBankWindow>(bankCategory, executorWindowId); });
}

void UIMoneyHeaderWidget::Init(IGameSystemLocator& locator, const MetaModel& metaModel, UIWindowId executorWindowId) {
    disposable += Merge(goldView.Pressed, silverView.Pressed).Subscribe([this] { Pressed.Emit(); });
    saleView.Init(locator, executorWindowId);
    goldView.Init(locator, metaModel, executorWindowId);
    silverView.Init(locator, metaModel, executorWindowId);

    // The marker is gold's alone.
    Find("silverView/notification").SetActive(false);
    // The highlighter and the timer must both be in place before OnTimeChanged runs, since it uses
    // them unchecked.
    featureHighlighterSystem = &locator.GetSystem<FeatureHighlighterSystem>();
    advertTimer.emplace(locator, UIBankWindowModel::BankTimerId, UIBankWindowModel::BankWaitInterval,
                        UIBankWindowModel::BankDailyLimit);
    disposable += locator.GetSystem<TimeSystem>().TimeChanged.Subscribe([this] { OnTimeChanged(); });
    OnTimeChanged();
}

void UIMoneyHeaderWidget::OnTimeChanged() {
    notification.SetActive(featureHighlighterSystem->CheckUsability(FeatureType::AdvertGold) &&
                           advertTimer->CanBeUsed());
}

void UIMoneyHeaderWidget::Deinit() {
    // Subscriptions go first: the time handler dereferences the timer that the next line destroys.
    disposable.Clear();
    advertTimer.reset();
    saleView.Deinit();
    goldView.Deinit();
    silverView.Deinit();
}

}  // namespace Tavrin::Ostra::Client
