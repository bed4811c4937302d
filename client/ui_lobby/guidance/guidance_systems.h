// What shows the way in the lobby: highlights, helpers and the lobby's tutorial. A new system of the folder is one line
// here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_social/guidance/helper_system.h"

namespace Tavrin::Ostra::Client {

using GuidanceSystems = SystemSet<FeatureHighlighterSystem, HelperSystem, MetaTutorialSystem>;

}  // namespace Tavrin::Ostra::Client
