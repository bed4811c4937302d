/*
 * Switches the view's root first and then runs the hook that matches the state.
 */
#include "client/battle_hud/battle_hud_view_base.h"

#include "client/core/ui_framework/ui_system.h"

namespace Tavrin::Ostra::Client {

void BattleHUDViewBase::Toggle(bool isActive) {
    UISystem::ToggleGroup(Root(), isActive);
    isActive ? OnShown() : OnHidden();
}

}  // namespace Tavrin::Ostra::Client
