// Says whether the player's booster is running, and for how long.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIBoosterWidget final : public UIWidget<> {
public:
    // A press opens the bank at its premium tab.
    void Init(const MetaModel& metaModel, const TimeSystem& timeSystem, IGameSystemLocator& locator);

private:
    void ShowTimeLeft(std::int64_t milliseconds);

    ui::Text& boosterText = Find<ui::Text>("boosterText");
    ui::Image& boosterIcon = Find<ui::Image>("boosterIcon");
    ui::Button& button = Find<ui::Button>("button");
};

}  // namespace Tavrin::Ostra::Client
