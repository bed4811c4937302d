// The time left in the battle. Tapping it opens the statistics.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/core/ui_framework/ui_widget.h"

namespace Tavrin::Ostra::Client {

class BattleMatchController;
class BattleModel;

class UIBattleTimerView final : public UIWidget<BattleHUDViewBase> {
public:
    void Init(const BattleModel& battleModel, BattleMatchController& battleMatchController);

private:
    ui::Button& statisticsButton = Find<ui::Button>("statisticsButton");
    ui::Text& battleTimerText = Find<ui::Text>("battleTimerText");
};

}  // namespace Tavrin::Ostra::Client
