// The lobby's figure: its cameras, poses, baked skins and the scene's resources. A new system of the folder is one line
// here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/lobby_doll_posture_system.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/lobby_scene/resource_rotator.h"

namespace Tavrin::Ostra::Client {

using LobbySceneSystems = SystemSet<ResourceRotator, DollCameraSystem, LobbyDollPostureSystem, MeshBakerSystem>;

}  // namespace Tavrin::Ostra::Client
