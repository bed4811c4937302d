/*
 * Shows the wallet's gold and silver, keeps both up to date, and lights the marker for the bank's
 * advert. The marker is checked again on each `TimeChanged`, since waiting alone can make the
 * advert usable.
 */
#include "client/ui_store/header/ui_money_header_widget.h"

#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"

namespace Tavrin::Ostra::Client {

void UIMoneyView::Init(const MetaModel& metaModel) {
    const auto refresh = [this, &wallet = metaModel.Money] {
        // A currency with no entry in the wallet leaves its text as it was.
        if (const int* amount = wallet.Find(moneyType)) currencyText.SetText(std::to_string(*amount));
    };
    disposable += Merge(metaModel.Money.Added, metaModel.Money.Replaced).Subscribe(refresh);
    // The subscription reports later changes; this call shows the present amount.
    refresh();
}

void UIMoneyHeaderWidget::Init(IGameSystemLocator& locator, const MetaModel& metaModel) {
    disposable += Merge(goldView.Pressed, silverView.Pressed).Subscribe([this] { Pressed.Emit(); });
    goldView.Init(metaModel);
    silverView.Init(metaModel);

    advertTimer.emplace(locator, BankTimerId, BankWaitInterval, BankDailyLimit);
    const auto refresh = [this, &features = locator.GetSystem<FeatureHighlighterSystem>()] {
        notification.SetActive(features.CheckUsability(FeatureType::AdvertGold) && advertTimer->CanBeUsed());
    };
    disposable += locator.GetSystem<TimeSystem>().TimeChanged.Subscribe(refresh);
    refresh();
}

void UIMoneyHeaderWidget::Deinit() {
    disposable.Clear();
    // Reset after the subscriptions are cleared, because `refresh` dereferences the timer.
    advertTimer.reset();
    goldView.Deinit();
    silverView.Deinit();
}

}  // namespace Tavrin::Ostra::Client
