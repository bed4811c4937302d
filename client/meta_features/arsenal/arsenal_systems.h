// The arsenal's systems that only the lobby needs; the battle's weapons and skins come with the states' layers. A new
// system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/arsenal/customization_system.h"
#include "client/meta_features/arsenal/weapon_skin_system.h"

namespace Tavrin::Ostra::Client {

using ArsenalSystems = SystemSet<ConsumableSystem, CustomizationSystem, WeaponSkinSystem>;

}  // namespace Tavrin::Ostra::Client
