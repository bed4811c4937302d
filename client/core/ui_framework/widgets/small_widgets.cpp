/*
 * Implements small widgets that change a text, icons, backgrounds or scrolling on the element they
 * sit on. Some act when their owner calls them, others on a timer or a resize event whose
 * subscription the view holds.
 */
#include "client/core/ui_framework/widgets/small_widgets.h"

#include <cmath>

#include "common/content/store_content.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

void UITextThrobber::Init(Duration updatePeriod) {
    // The text is captured once, so each tick formats the original and dots don't pile up.
    ticking =
        Interval(updatePeriod).Subscribe([this, initialText = targetText.GetText(), next = std::size_t{0}]() mutable {
            targetText.SetText(Format(patterns.at(next), initialText));
            next = (next + 1) % patterns.size();
        });
}

void UIShowcaseView::Init(const StoreItemContentDataDocument* storeItem) {
    // A null item hides both icons.
    iconSilver.SetActive(storeItem && storeItem->prices.contains(MoneyType::Silver));
    iconGold.SetActive(storeItem && storeItem->prices.contains(MoneyType::Gold));
}

void ButtonEnabledSwitcher::Enable(bool on) {
    enabledBackground.SetActive(on);
    disabledBackground.SetActive(!on);
    text.SetColor(text.GetColor().WithAlpha(on ? enabledTextAlpha : disabledTextAlpha));
    Root().SetInteractable(on);
}

ToggleOnAndOff::ToggleOnAndOff(float frequency) {
    // Kept in whileAlive, since the callback hides its own root and must still run to show it
    // again.
    whileAlive += Interval(Seconds(frequency)).Subscribe([this, frequency] {
        Root().SetActive(std::sin(Time::Now() * frequency) > 0);
    });
}

void ScrollRectMovementTypeChanger::OnEnabled() {
    auto& scrollRect = GetNode().Require<ui::ScrollView>();
    whileEnabled += scrollRect.ContentResized.Subscribe([&scrollRect](Vec2 content) {
        // One axis is enough: content of 300 by 900 overflows a view of 400 by 800.
        const bool overflows = glm::any(glm::greaterThan(content, scrollRect.Size()));
        scrollRect.Movement = overflows ? ui::ScrollMovement::Elastic : ui::ScrollMovement::Clamped;
    });
}

}  // namespace Tavrin::Ostra::Client
