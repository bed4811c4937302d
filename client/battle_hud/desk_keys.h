// Which keys work which controls of the HUD when the game is played at a desk.
#pragma once

#include "common/prelude.h"
#include "engine/ui/element.h"

namespace Tavrin::Ostra::Client {

class UIBattleWeaponSwitcher;

namespace DeskKeys {

void BindBattle(ui::Element& hud, const UIBattleWeaponSwitcher& picker);
void BindTutorial(ui::Element& hud);
// The key that opens the table closes it too.
void BindStatistics(ui::Element& window);

}  // namespace DeskKeys

}  // namespace Tavrin::Ostra::Client
