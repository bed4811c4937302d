// Frames the lobby's figure to suit the window in front of it.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {

enum class CameraAdjustmentType { Original, Profile, Customization, CustomizationEdit };

class DollCameraSystem final : public IGameSystem {
public:
    void InjectDollCamera(Camera& camera) { dollCamera = camera; }
    void AdjustCamera(CameraAdjustmentType type) const;

private:
    Handle<Camera> dollCamera;
};

}  // namespace Tavrin::Ostra::Client
