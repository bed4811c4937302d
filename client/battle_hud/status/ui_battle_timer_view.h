// The time left in the battle. Tapping it opens the statistics.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"

namespace Tavrin::Ostra::Client {

class BattleMatchController;
class BattleModel;

class UIBattleTimerView final : public BattleHUDViewBase {
public:
    void Init(const BattleModel& battleModel, BattleMatchController& battleMatchController);
    void Deinit() { disposable.Clear(); }

private:
    ui::Button& statisticsButton = Find<ui::Button>("statisticsButton");
    ui::Text& battleTimerText = Find<ui::Text>("battleTimerText");
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
