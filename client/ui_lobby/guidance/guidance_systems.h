// What shows the way in the lobby: highlights, helpers and the lobby's tutorial. A new system of the folder is one line
// here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using GuidanceSystems = SystemSet<class FeatureHighlighterSystem, class HelperSystem, class MetaTutorialSystem>;

}  // namespace Tavrin::Ostra::Client
