// The lobby's figure: its cameras, poses, baked skins and the scene's resources. A new system of the folder is one line
// here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using LobbySceneSystems =
    SystemSet<class ResourceRotator, class DollCameraSystem, class LobbyDollPostureSystem, class MeshBakerSystem>;

}  // namespace Tavrin::Ostra::Client
