/*
 * Runs the window from opening to cancelling: OnWindowOpen starts the clock, subscribes to a timer
 * and to the matchmaker's counter, and chooses one picture for the background. Both subscriptions
 * are held by whileOpen, so the texts are kept up to date for as long as the window is open. Going
 * back does nothing here, which leaves the cancel button as the player's own way out.
 */
#include "client/ui_lobby/battle_search/ui_battle_search_window.h"

#include "client/battle_flow/matchmaking/matchmaker_system.h"
#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "common/content/settings_content.h"
#include "engine/data/text.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleSearchWindow);

// The model keeps references into the locator's systems, not copies, so those systems must outlive
// it.
UIBattleSearchWindowModel::UIBattleSearchWindowModel(IGameSystemLocator& locator,
                                                     std::function<void()> cancelSearchingCallback)
    : MetaModel(locator.GetSystem<Client::MetaModel>()),
      MatchmakerCounterChanged(locator.GetSystem<MatchmakerSystem>().CounterChanged),
      cancelSearchingCallback(std::move(cancelSearchingCallback)) {}

void UIBattleSearchWindow::OnWindowOpen(UIBattleSearchWindowModel& model) {
    OnClick("cancelButton", [this] {
        // Disabled before the callback runs, so that a second press cannot cancel twice. The next
        // opening enables it again.
        cancelButton.SetInteractable(false);
        Model().CancelSearching();
    });
    cancelButton.SetInteractable(true);

    // Must be set before the first tick below, which measures from it.
    startTime = Time::Now();
    whileOpen += Interval(100ms).Subscribe([this] { OnSearchTimerTick(); });
    OnSearchTimerTick();
    whileOpen += model.MatchmakerCounterChanged.Subscribe([this](int count) { OnMatchmakerCounterChanged(count); });
    // Starts the text at one queued player, until the matchmaker reports a count.
    OnMatchmakerCounterChanged(1);
    InitializeSplashes(model.MetaModel.UserLevel.Get());
}

void UIBattleSearchWindow::OnSearchTimerTick() {
    // Each time is truncated before subtracting, so the number changes when the clock reaches a
    // whole second, and it starts at 1. Opened at 10.9, the window shows 1, and at 11.0 already 11
    // - 10 + 1 = 2.
    const int seconds = TruncateToInt(Time::Now()) - TruncateToInt(startTime) + 1;
    timerText.SetText(Format(Localize("item_battle_search"), UISystem::FormatTime(seconds)));
}

void UIBattleSearchWindow::OnMatchmakerCounterChanged(int count) {
    const int needed = GetContent<MetaSettingsContentDataCollection>().MatchmakerQueueSize();
    counterText.SetText(Format(Localize("matchmaker_queue"), count, needed));
}

void UIBattleSearchWindow::InitializeSplashes(int userLevel) {
    // Levels 0 to 2 get the tutorial picture, and from level 3 on one of the splashes is picked at
    // random. Comparing pointers below then leaves exactly one element active, whatever the layout
    // had switched on.
    const ui::Element* shown = userLevel < TutorialUntilLevel ? &tutorial : Random::Pick(randomSplashes);
    tutorial.SetActive(shown == &tutorial);
    for (ui::Element* splash : randomSplashes) splash->SetActive(shown == splash);
}

}  // namespace Tavrin::Ostra::Client
