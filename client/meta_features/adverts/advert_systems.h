// The adverts' systems: the lobby and the battle search show adverts. A new system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using AdvertSystems = SystemSet<class SaravelSystem, class IronSourceSystem, class AdvertSystem>;

}  // namespace Tavrin::Ostra::Client
