/*
 * Sets up the nodes and components that a battle's main scene needs, and adds the location's scene
 * beside it with its geometry provider attached.
 */
#include "client/battle_flow/scene/battle_scene_holder.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/battle_flow/scene/battle_camera_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/core/resources/audio_controller.h"

namespace Tavrin::Ostra::Client {

// Members are built in the order the class declares them. The camera has to stay ahead of the
// view, which is added to the camera's node.
BattleSceneHolder::BattleSceneHolder()
    : battleCamera(GetNode().AddChild("BattleCamera").Add<BattleCamera>()),
      BattleCameraView(battleCamera.GetNode().Add<Client::BattleCameraView>()),
      SkinsMeshBaker(GetNode().AddChild("SkinsMeshBaker").Add<Client::SkinsMeshBaker>()),
      AudioController(GetNode().Add<Client::AudioController>()) {}

BattleGeometryContainerProvider& LoadLocation(const std::string& sceneName) {
    Node& scene = Stage::Load(sceneName, LoadMode::Add);
    // Marking runs before the provider is added, so it sees the level as loaded, without the
    // objects the provider's constructor creates.
    AudioSurfaceMarker::MarkLevel(scene);
    return scene.Add<BattleGeometryContainerProvider>();
}

}  // namespace Tavrin::Ostra::Client
