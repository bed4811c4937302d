/*
 * Drives the lobby button of the battle season. Init puts the button in its idle state and starts
 * Load, which waits for the season and, if there is one, enables the button, sets the badge and
 * follows the server clock. When the time runs out the same clock handler disables it all again.
 */
#include "client/ui_social/season/ui_battle_season_widget.h"

#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_social/season/ui_battle_season_window.h"

namespace Tavrin::Ostra::Client {

void UIBattleSeasonWidget::Init(IGameSystemLocator& gameSystemLocator, UIBattleSeasonWidgetRequests requests) {
    // Set before Load starts, because Load and its checks reach the other systems through it.
    locator = &gameSystemLocator;
    disposable += actionButton.Clicked.Subscribe([this] { ActionButtonHandler(); });
    actionButton.SetInteractable(false);
    notificationImage.SetActive(false);
    timerText.SetActive(false);
    Load(std::move(requests));
}

void UIBattleSeasonWidget::Deinit() {
    disposable.Clear();
    // Load may still be waiting for its season, and clearing the subscriptions alone would not
    // keep it from adding a new one afterwards.
    CancelTasks();
}

Task<> UIBattleSeasonWidget::Load(UIBattleSeasonWidgetRequests requests) {
    const std::optional<BattleSeasonModel> season = co_await requests.GetActiveBattleSeason();
    if (!season) co_return;
    actionButton.SetInteractable(true);
    // A season that the player's level has not opened yet holds nothing to take.
    const bool usable = locator->GetSystem<FeatureHighlighterSystem>().CheckUsability(FeatureType::BattleSeason);
    // Only the badge depends on usability; the button stays enabled for a season that is not open
    // yet.
    notificationImage.SetActive(usable && requests.CheckForNotifications(*season));

    // A season may run out while the lobby is open: from then on the button leads nowhere.
    const BattleSeasonContentDataDocument& content = season->Content();
    const std::int64_t end = content.startTime + content.duration;
    auto& time = locator->GetSystem<TimeSystem>();
    // The end is copied because the season lives in this coroutine and is gone when later ticks
    // arrive. With 61500 left the timer shows 62 seconds.
    const auto update = [this, &time, end] {
        const std::int64_t left = end - time.GetCurrentServerTime();
        timerText.SetActive(left > 0);
        if (left > 0) {
            timerText.SetText(SimpleUIUtils::FormatTimeReduced(left / 1000 + 1));
            return;
        }
        actionButton.SetInteractable(false);
        notificationImage.SetActive(false);
    };
    disposable += time.TimeChanged.Subscribe(update);
    // Run once directly, so the timer does not wait for the next tick and a season already over
    // disables the button again.
    update();
}

void UIBattleSeasonWidget::ActionButtonHandler() {
    // The season found here is not handed over; the window loads its own.
    UIStack::Instance().Open<UIBattleSeasonWindow>();
}

}  // namespace Tavrin::Ostra::Client
