// The battle's pair of cameras: one for the world, and one drawn over it for the first-person arms and weapon.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Tavrin::Ostra::Client {

class QualityGraphicsSystem;

// Both cameras look along its node, which the BattleCameraView moves.
class BattleCamera final : public Component {
public:
    BattleCamera();

    Camera& CharacterCamera;
    Camera& AdditionalCamera;
    // Where every shot starts; empty until Init.
    ObservableValue<Handle<Node>> CameraTransform;

    void Init(QualityGraphicsSystem& qualityGraphicsSystem);
    // From now on the fields of view ease to their targets.
    void BattleDependentInit();
    void Deinit() { commonDisposable.Clear(); }

    // As a share of the default fields of view.
    void SetFov(float fov) { nextFov = fov; }
    void ResetFov() { SetFov(1); }

private:
    void EaseFov();

    float defaultFov = 0;
    float defaultAdditionalFov = 0;
    float nextFov = 1;
    DisposableGroup commonDisposable;
};

}  // namespace Tavrin::Ostra::Client
