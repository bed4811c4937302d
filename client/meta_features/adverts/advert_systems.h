// The adverts' systems: the lobby and the battle search show adverts. A new system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/adverts/iron_source_system.h"
#include "client/meta_features/adverts/saravel_system.h"

namespace Tavrin::Ostra::Client {

using AdvertSystems = SystemSet<SaravelSystem, IronSourceSystem, AdvertSystem>;

}  // namespace Tavrin::Ostra::Client
