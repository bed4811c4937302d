// The lobby's way into the battle season: pressable while a season runs, with a badge while a reward waits.
#pragma once

#include <functional>
#include <optional>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "engine/async/task.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// What the widget asks of the main window's model.
struct UIBattleSeasonWidgetRequests {
    std::function<Task<std::optional<BattleSeasonModel>>()> GetActiveBattleSeason;
    std::function<bool(const BattleSeasonModel&)> CheckForNotifications;
};

class UIBattleSeasonWidget final : public UIWidget<> {
public:
    // Asks for the season once; the button is disabled until a season comes back, and again once it has run out.
    void Init(IGameSystemLocator& locator, UIBattleSeasonWidgetRequests requests);
    void Deinit();

    ui::Button& ActionButton() const { return actionButton; }

private:
    Task<> Load(UIBattleSeasonWidgetRequests requests);
    void ActionButtonHandler();

    ui::Element& notificationImage = Find("notificationImage");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Text& timerText = Find<ui::Text>("timerText");
    IGameSystemLocator* locator = nullptr;
};

}  // namespace Tavrin::Ostra::Client
