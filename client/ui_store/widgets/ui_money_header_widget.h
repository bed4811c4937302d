// The strip at the top of lobby windows that shows the player's gold and silver and leads to the bank.
#pragma once

#include <optional>

#include "client/core/ui_framework/ui_widget.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "client/meta_client/timers/local_timer.h"
#include "common/content/content_enums.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// One currency; a tap opens the bank at its tab.
class UIMoneyView final : public UIWidget<> {
public:
    UIMoneyView(MoneyType moneyType, StoreItemCategory bankCategory)
        : moneyType(moneyType), bankCategory(bankCategory) {}

    // `executorWindowId` is the window that the bank's back button returns to.
    void Init(IGameSystemLocator& locator, const MetaModel& metaModel, UIWindowId executorWindowId);

    // Raised before the bank opens.
    Subject<> Pressed;

private:
    MoneyType moneyType;
    StoreItemCategory bankCategory;
    ui::Text& currencyText = Find<ui::Text>("currencyText");
    ui::Button& bankButton = Find<ui::Button>("bankButton");
};

// The sale badge: a tap opens the bank at its sales.
class UISaleView final : public UIWidget<> {
public:
    void Init(IGameSystemLocator& locator, UIWindowId executorWindowId);

    static constexpr StoreItemCategory bankCategory = StoreItemCategory::Sale;

private:
    ui::Button& bankButton = GetNode().Require<ui::Button>();
};

// Its layout is widgets/money_header.
class UIMoneyHeaderWidget final : public ui::View {
public:
    void Init(IGameSystemLocator& locator, const MetaModel& metaModel, UIWindowId executorWindowId);
    void Deinit();

    // Either currency was tapped; raised before the bank opens.
    Subject<> Pressed;

private:
    void OnTimeChanged();

    UISaleView& saleView = Attach<UISaleView>("saleView");
    UIMoneyView& goldView = Attach<UIMoneyView>("goldView", MoneyType::Gold, StoreItemCategory::Gold);
    UIMoneyView& silverView = Attach<UIMoneyView>("silverView", MoneyType::Silver, StoreItemCategory::Silver);
    ui::Element& notification = Find("goldView/notification");
    FeatureHighlighterSystem* featureHighlighterSystem = nullptr;
    // The bank's advert gold: the marker is lit while it can be taken.
    std::optional<LocalTimer> advertTimer;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
