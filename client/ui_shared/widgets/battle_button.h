// The button that any lobby window can place to send the player into battle.
#pragma once

#include "client/core/ui_framework/ui_widget.h"
#include "client/core/ui_framework/widgets/small_widgets.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

// The lobby state answers: with the group's match, or else with a battle against bots.
void RequestBattle(BattleModeType battleMode);

// Its layout is widgets/battle_button.
class BattleButton final : public UIWidget<> {
public:
    explicit BattleButton(BattleModeType battleMode = BattleModeType::SoloDM) : battleMode(battleMode) {}

    void Init();
    void ActiveBattleBtn(bool isActive);

private:
    BattleModeType battleMode;
    ui::Button& button = Find<ui::Button>("button");
    ButtonEnabledSwitcher& buttonEnabledSwitcher = Attach<ButtonEnabledSwitcher>("button");
    ui::Element& serverNotAvalibleTooltip = Find("serverNotAvalibleTooltip");
};

}  // namespace Tavrin::Ostra::Client
