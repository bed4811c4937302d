// A battle is played in two scenes: one with the camera, the HUD and the settings, and the location added to it.
#pragma once

#include <string>

#include "client/battle_model/system_battle_config.h"
#include "engine/scene/stage.h"

namespace Tavrin::Ostra::Client {

class AudioController;
class BattleCamera;
class BattleCameraView;
class BattleGeometryContainerProvider;
class SkinsMeshBaker;

// On the top node of the first scene, under which the characters and drops also live.
class BattleSceneHolder : public Component {
public:
    BattleSceneHolder();

    const SystemBattleConfig BattleConfig;
    BattleCamera& battleCamera;
    Client::BattleCameraView& BattleCameraView;
    Client::SkinsMeshBaker& SkinsMeshBaker;
    Client::AudioController& AudioController;
};

// Loads the holder's scene in place of all others.
template <class Holder>
Task<Handle<Holder>> LoadBattleScene() {
    Stage::Define(Holder::SceneName, [](const std::string& /*name*/, Node& scene) { scene.Add<Holder>(); });
    co_await Stage::LoadAsync(Holder::SceneName);
    co_return Stage::ActiveScene().Require<Holder>();
}

// Adds a location to the loaded scenes.
BattleGeometryContainerProvider& LoadLocation(const std::string& sceneName);

}  // namespace Tavrin::Ostra::Client
