// Which keys work which controls of the HUD when the game is played at a desk.
#pragma once

#include "client/core/prelude.h"
#include "engine/ui/element.h"

namespace Tavrin::Ostra::Client {

class UIBattleWeaponSwitcher;

namespace DeskKeys {

void BindBattle(ui::Element& hud, const UIBattleWeaponSwitcher& picker);
void BindTutorial(ui::Element& hud);

}  // namespace DeskKeys

}  // namespace Tavrin::Ostra::Client
