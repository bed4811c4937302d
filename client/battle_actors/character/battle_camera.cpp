/*
 * Sets up two cameras under one node that split the layers between them, so the first-person layer
 * is drawn by the second only. A field-of-view target is a share applied to both defaults, and
 * once BattleDependentInit has run, each frame moves both cameras toward it. Init must run before
 * that, since the defaults are 0 until then.
 */
#include "client/battle_actors/character/battle_camera.h"

#include "client/core/resources/quality_graphics_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/layers.h"
#include "engine/reactive/loop.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {

BattleCamera::BattleCamera()
    : CharacterCamera(GetNode().AddChild("CharacterCamera").Add<Camera>()),
      AdditionalCamera(GetNode().AddChild("AdditionalCamera").Add<Camera>()) {
    CharacterCamera.FieldOfView = 60;
    CharacterCamera.CullingMask = ~MaskOf(Layers::FirstPerson);

    AdditionalCamera.FieldOfView = 50;
    AdditionalCamera.NearClip = 0.02F;
    AdditionalCamera.FarClip = 10;
    AdditionalCamera.CullingMask = MaskOf(Layers::FirstPerson);
    AdditionalCamera.Order = CharacterCamera.Order + 1;
    // A sky here would cover what the first camera has drawn.
    AdditionalCamera.DrawsSky = false;

    GetNode().Add<AudioListener>();
}

void BattleCamera::Init(QualityGraphicsSystem& qualityGraphicsSystem) {
    CameraTransform.Set(GetNode());
    defaultFov = CharacterCamera.FieldOfView;
    defaultAdditionalFov = AdditionalCamera.FieldOfView;
    ResetFov();
    commonDisposable += qualityGraphicsSystem.FlareLayer.Subscribe([this](bool on) { CharacterCamera.Flare = on; });
    commonDisposable += qualityGraphicsSystem.PostEffects.Subscribe(
        [this](bool on) { CharacterCamera.ColorGrading = AdditionalCamera.ColorGrading = on; });
}

void BattleCamera::BattleDependentInit() {
    commonDisposable += EveryFrame().Subscribe([this] { EaseFov(); });
}

void BattleCamera::EaseFov() {
    float& world = CharacterCamera.FieldOfView;
    float& hands = AdditionalCamera.FieldOfView;
    const float nextWorld = defaultFov * nextFov;
    const float nextHands = defaultAdditionalFov * nextFov;
    // Easing ends within 0.1 degrees of the targets, not exactly on them.
    if (std::abs(world - nextWorld) <= 0.1F && std::abs(hands - nextHands) <= 0.1F) return;
    // At 60 frames a second each frame closes a sixth of the gap: after SetFov(0.5) the world view
    // first goes from 60 to 55 on its way to 30.
    world = Lerp(world, nextWorld, Time::Delta() * 10);
    hands = Lerp(hands, nextHands, Time::Delta() * 10);
}

}  // namespace Tavrin::Ostra::Client
