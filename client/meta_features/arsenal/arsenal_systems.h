// The arsenal's systems that only the lobby needs; the battle's weapons and skins come with the states' layers. A new
// system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using ArsenalSystems = SystemSet<class ConsumableSystem, class CustomizationSystem, class WeaponSkinSystem>;

}  // namespace Tavrin::Ostra::Client
