// The strip at the top of lobby windows that shows the player's gold and silver.
#pragma once

#include <optional>

#include "client/core/content/content_enums.h"
#include "client/meta_client/timers/local_timer.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIMoneyView final : public ui::View {
public:
    explicit UIMoneyView(MoneyType moneyType) : moneyType(moneyType) {}

    void Init(const MetaModel& metaModel);
    void Deinit() { disposable.Clear(); }

    const Subject<>& Pressed = Find<ui::Button>("bankButton").Clicked;

private:
    MoneyType moneyType;
    ui::Text& currencyText = Find<ui::Text>("currencyText");
    DisposableGroup disposable;
};

// Its layout is widgets/money_header.
class UIMoneyHeaderWidget final : public ui::View {
public:
    // The bank's free gold for an advert; the header lights its marker while that is waiting.
    static constexpr const char* BankTimerId = "advertTimer";
    static constexpr std::int64_t BankWaitInterval = 600'000;
    static constexpr int BankDailyLimit = 5;

    void Init(IGameSystemLocator& locator, const MetaModel& metaModel);
    void Deinit();

    // Either currency was tapped.
    Subject<> Pressed;

private:
    UIMoneyView& goldView = Attach<UIMoneyView>("goldView", MoneyType::Gold);
    UIMoneyView& silverView = Attach<UIMoneyView>("silverView", MoneyType::Silver);
    ui::Element& notification = Find("goldView/notification");
    std::optional<LocalTimer> advertTimer;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
