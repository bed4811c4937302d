/*
 * Drives a soldier's whole body from the skin and hands its skeleton to the ragdoll and back. Init
 * stops a ragdoll left from earlier use before it binds anything, and FollowMovement then eases
 * the movement parameters on each frame. Die marks the animator and clears the skin's weapon and
 * movement values, while the ragdoll is started by a separate call.
 */
#include "client/battle_actors/presentation/third_person_view.h"

#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/collision_camera.h"
#include "client/battle_actors/presentation/ragdoll_controller.h"
#include "engine/animation/animator.h"
#include "engine/effects/blob_shadow.h"
#include "engine/model/model.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

// Far enough behind and above the hips to show the whole body, standing or fallen.
constexpr CollisionCamera::Settings KillCamera{.MinDistance = 1.6F, .MaxDistance = 2, .DistanceUp = -1.1F};
constexpr Vec3 KillCameraStart(0, 2, -1.1F);
constexpr float ShadowRadius = 0.7F;

}  // namespace

ThirdPersonView& ThirdPersonView::Create(Node& parent) {
    Node& skeleton = InstantiateModel("models/figure/soldier_tp", parent);
    // Must exist before the component is added, since the base constructor looks it up by this
    // name as the camera point.
    skeleton.AddChild("CollisionCamera");
    return skeleton.Add<ThirdPersonView>();
}

ThirdPersonView::ThirdPersonView()
    : SkinView("animators/soldier_tp", "CollisionCamera"),
      CollisionCamera(CameraPoint.Add<Client::CollisionCamera>(GetNode().Require("Hips"), KillCamera)),
      ragdollController(GetNode().Add<RagdollController>()),
      characterHits(GetNode().Add<Client::CharacterHits>()) {
    GetNode().Require("Hips").Add<BlobShadow>(ShadowRadius);
}

void ThirdPersonView::Init(PlayerModelBase& playerModel, CharacterSkin& characterSkin) {
    SkinView::Init(playerModel, characterSkin);
    // Resets the animator before FollowSkin binds it, so the reset cannot undo freshly bound
    // values.
    StopRagdoll();
    CameraPoint.SetLocalPosition(KillCameraStart);
    characterHits.Init(playerModel);
    ViewMode.Set(ViewType::ThirdPerson);
    FollowSkin();
}

void ThirdPersonView::Deinit() {
    CollisionCamera.Deinit();
    SkinView::Deinit();
    characterHits.Deinit();
    // The bindings are gone by now, so the skin values that Die clears no longer reach this
    // animator. When Die is called on a live view, they do.
    Die();
}

void ThirdPersonView::Die() {
    animator.SetBool("Dead", true);
    // With no skin, as before the first Init, the Dead flag is all that is set.
    if (!skin) return;
    // The same -1 that CharacterNetExternal uses for empty hands.
    skin->WeaponId.Set(-1);
    skin->WeaponType.Set(-1);
    skin->ForwardMove.Set(0);
    skin->SideMove.Set(0);
    skin->Crouch.Set(false);
}

void ThirdPersonView::StartRagdoll(Vec3 hitPoint, Vec3 hitDirection) {
    // A running animator would go on posing the bones that physics is about to move.
    animator.SetEnabled(false);
    ragdollController.Active(hitPoint, hitDirection);
}

void ThirdPersonView::StopRagdoll() {
    animator.SetEnabled(true);
    animator.Reset();
    ragdollController.Disable();
}

void ThirdPersonView::FollowSkin() {
    disposable += EveryFrame().Subscribe([this] { FollowMovement(); });
    Bind("Speed", skin->Speed);
    Bind("ReloadMod", skin->ReloadMod);
    Bind("WeaponId", skin->WeaponId);
    Bind("WeaponType", skin->WeaponType);
    Bind("Shoot", skin->Shooting);
    Bind("Reload", skin->Reloading);
    Bind("Jump", skin->Jump);
    Bind("IsGrounded", skin->IsGrounded);
    Bind("Crouch", skin->Crouch);
    Bind("SingleShoot", skin->SingleShoot);
    Bind("UseMedKit", skin->UseMedKit);
    Bind("ResetWeapons", skin->ResetWeapons);
    Bind("SetWeapon", skin->SetWeapon);
    Bind("SpeedMod", skin->SpeedMod);
    // The throw starts on StartThrowGrenade here, whereas the first-person view listens to the
    // skin's ThrowGrenade.
    Bind("ThrowGrenade", skin->StartThrowGrenade);
}

void ThirdPersonView::FollowMovement() {
    Ease("MoveForward", skin->ForwardMove.Get(), 10);
    Ease("MoveSide", skin->SideMove.Get(), 10);
    Ease("vert", skin->LookAngle.Get(), 10);
    // Takes the raw inputs, not the eased ones: forward 3 with side 4 gives 5 at once.
    animator.SetFloat("Speed", std::hypot(skin->ForwardMove.Get(), skin->SideMove.Get()));
}

}  // namespace Tavrin::Ostra::Client
