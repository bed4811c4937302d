/*
 * Gives soldier roots their common parts: skin and audio for every character, movement and
 * rotation for those steered on this device, and anchor nodes for those seen from outside. Derived
 * roots call InitPresentation early in Init and DeinitViews at the end of Deinit. Die relies on
 * that, for it runs the derived teardown and only then wakes the ragdoll.
 */
#include "client/battle_actors/roots/character_visual_controller.h"

#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_auto_aim.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/core/persistence/user_local_settings_system.h"

namespace Tavrin::Ostra::Client {

CharacterVisualController::CharacterVisualController()
    : characterSkin(Body().Add<Client::CharacterSkin>()), characterAudio(Body().Add<Client::CharacterAudio>()) {}

void CharacterVisualController::Die(Vec3 hitPosition, Vec3 hitDirection) {
    // A virtual call, so the whole derived root shuts down. It has to come before the ragdoll, as
    // it also stops the third person view that is about to fall.
    Deinit();
    characterSkin.ThirdPersonView->StartRagdoll(hitPosition, hitDirection);
}

void CharacterVisualController::InitPresentation(PlayerModelBase& playerModel,
                                                 const SystemBattleConfig& systemBattleConfig) {
    characterAudio.Init(std::make_unique<FootstepAudio_Sector>(systemBattleConfig), systemBattleConfig);
    characterSkin.Init(SkinViews());
    for (const auto& view : SkinViews()) view->Init(playerModel, characterSkin);
}

void CharacterVisualController::DeinitViews() {
    for (const auto& view : SkinViews()) view->Deinit();
}

std::vector<Handle<SkinView>> CharacterVisualController::SkinViews() const {
    std::vector<Handle<SkinView>> views{characterSkin.FirstPersonView, characterSkin.ThirdPersonView};
    // A view that was not set is left out: a skin with only a third person view gives a list of
    // one. The list is built anew at each call, so it follows the skin's present views.
    std::erase_if(views, [](const auto& view) { return !view; });
    return views;
}

SteeredVisualController::SteeredVisualController()
    : characterMovement(Body().Add<Client::CharacterMovement>()),
      characterRotation(Body().Add<Client::CharacterRotation>()) {}

void SteeredVisualController::FollowSensitivity() {
    // The settings come from `context`, so the derived root must have filled it in Inject.
    const UserLocalSettingsSystem& settings = *context.UserLocalSettings;
    disposable +=
        settings.Sensitivity.Subscribe([this](float value) { characterRotation.SetCommonSensitivity(value); });
    disposable +=
        settings.ScopeSensitivity.Subscribe([this](float value) { characterRotation.SetScopeSensitivity(value); });
}

// The roots that use this list their character base ahead of it. C++ builds bases in that order,
// so the skin Require looks for has been added by then.
SoldierAnchors::SoldierAnchors(Node& body)
    : skin(body.Require<Client::CharacterSkin>()),
      characterAutoAimTrigger(body.Add<Client::CharacterAutoAimTrigger>()),
      uiAnchor(body.AddChild("UiAnchor")) {
    uiAnchor.SetLocalPosition(Axis::Up * 2.05F);
}

Node& SoldierAnchors::GetCameraPoint() const {
    // Looked up at each call and not stored, because the skin gets its views only after the
    // constructor has run. The third person view must be set by now.
    return skin.ThirdPersonView->CameraPoint;
}

Node& SoldierAnchors::GetAimTrigger() const {
    return characterAutoAimTrigger.Trigger();
}

Node& SoldierAnchors::GetFrendlyPlayerInfoAnchor() const {
    return skin.ThirdPersonView->Head;
}

CollisionCamera* SoldierAnchors::GetCollisionCamera() const {
    // Points into the view, so it must not outlive it. The tutorial target answers null to the
    // same question, so callers that hold only the interface have to check.
    return &skin.ThirdPersonView->CollisionCamera;
}

}  // namespace Tavrin::Ostra::Client
