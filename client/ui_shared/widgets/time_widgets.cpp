/*
 * Turns the distance to a finish moment into text or whole seconds. The two text widgets refresh
 * once in Init and then at each TimeChanged, while the counter reads its own clock function every
 * frame until the finish is past.
 */
#include "client/ui_shared/widgets/time_widgets.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/time_system.h"
#include "engine/data/text.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void UITimeLeftWidget::Init(TimeSystem& time) {
    timeSystem = &time;
    // The field is read at each tick, so a moment given later to Refresh is followed without a new
    // subscription.
    ticking = time.TimeChanged.Subscribe([this] { Refresh(fireTime); });
    Refresh(fireTime);
}

void UITimeLeftWidget::Refresh(std::int64_t newFireTime) {
    Expect(timeSystem != nullptr, "The countdown is refreshed before its Init.");
    fireTime = newFireTime;
    // Whole seconds plus one: 2500 ms left gives 2 + 1 = 3.
    leftTimer.SetText(SimpleUIUtils::FormatTimeReduced((fireTime - timeSystem->GetCurrentServerTime()) / 1000 + 1));
}

void UIDaysLeftWidget::Init(std::int64_t fireTime, TimeSystem& timeSystem) {
    const auto refresh = [this, fireTime, &timeSystem] {
        const std::int64_t left = fireTime - timeSystem.GetCurrentServerTime();
        leftTimer.SetText(Format(Localize("window_contract_timeleft"), left / DayMilliseconds + 1));
        leftTimer.SetActive(left > 0);
    };
    ticking = timeSystem.TimeChanged.Subscribe(refresh);
    refresh();
}

void SimpleTimeCounter::Start(std::int64_t finishTime) {
    ticking = EveryFrame().Subscribe([this, finishTime] {
        const std::int64_t left = finishTime - currentTimeResolver();
        if (left < 0) Stop();
        // Written only when the whole second differs: 4999 and 4000 ms both give 4.
        if (const std::int64_t seconds = std::abs(left) / 1000; seconds != SecondsLeft.Get()) SecondsLeft.Set(seconds);
    });
}

}  // namespace Tavrin::Ostra::Client
