/*
 * Feeds the animator of the first-person arms from the character skin. Init lets the base class
 * store the skin and drop old subscriptions, then FollowSkin binds the skin's values and starts a
 * Sway on each frame. Crouching runs apart from these, as a subscription in crouchMotion that
 * moves Main, so Deinit has to end it separately.
 */
#include "client/battle_actors/presentation/first_person_view.h"

#include "client/battle_actors/presentation/character_skin.h"
#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float StandingHeight = 1.65F;
constexpr float CrouchingHeight = 0.9F;
constexpr float HeightTolerance = 0.01F;
constexpr float MaxLookDelta = 5;

// Writes the limited value back into the skin, so other readers see it too: 12 becomes 5 and -12
// becomes -5.
float Clamped(ObservableValue<float>& lookDelta) {
    if (std::abs(lookDelta.Get()) > MaxLookDelta) lookDelta.Set(MaxLookDelta * Sign(lookDelta.Get()));
    return lookDelta.Get();
}

}  // namespace

FirstPersonView& FirstPersonView::Create(Node& parent) {
    return InstantiateModel("models/figure/soldier_fp", parent).Add<FirstPersonView>();
}

FirstPersonView::FirstPersonView() : SkinView("animators/soldier_fp", "CameraPoint") {}

void FirstPersonView::Init(PlayerModelBase& playerModel, CharacterSkin& characterSkin) {
    // Must come first, since FollowSkin dereferences the skin and adds to the group that this call
    // clears.
    SkinView::Init(playerModel, characterSkin);
    ViewMode.Set(ViewType::FirstPerson);
    // Without this a second Init would list the same bones twice.
    WeaponBones.clear();
    WeaponRoot.ForEach([this](Node& bone) { WeaponBones.emplace_back(bone); });
    FollowSkin();
}

void FirstPersonView::Deinit() {
    SkinView::Deinit();
    crouchMotion.Dispose();
}

void FirstPersonView::FollowSkin() {
    disposable += EveryFrame().Subscribe([this] { Sway(); });
    Bind("WeaponId", skin->WeaponId);
    Bind("Speed", skin->Speed);
    Bind("WeaponType", skin->WeaponType);
    Bind("Shoot", skin->Shooting);
    Bind("Scope", skin->Scope);
    disposable += skin->Reloading.Subscribe([this](bool reloading) {
        // Lowered at the start and at the end of a reload alike, whatever Shooting holds by then.
        animator.SetBool("Shoot", false);
        animator.SetBool("Reload", reloading);
    });
    Bind("SingleShoot", skin->SingleShoot);
    disposable += skin->ResetWeapons.Subscribe([this] {
        // A shot trigger still pending must not play after the reset.
        animator.ResetTrigger("SingleShoot");
        animator.SetTrigger("ResetWeapons");
    });
    Bind("UseMedKit", skin->UseMedKit);
    Bind("ThrowGrenade", skin->ThrowGrenade);
    disposable += skin->Crouch.Subscribe([this](bool crouch) { Crouch(crouch ? CrouchingHeight : StandingHeight); });
    Bind("IsGrounded", skin->IsGrounded);
    Bind("ReloadMod", skin->ReloadMod);
    Bind("ShootMod", skin->ShootMod);
    Bind("ShootInScopeMod", skin->ShootInScopeMod);
    Bind("DrawMod", skin->DrawMod);
    Bind("Jump", skin->Jump);
    Bind("SpeedMod", skin->SpeedMod);
}

void FirstPersonView::Sway() {
    const float horizontal = Clamped(skin->LookHorizontalDelta);
    // Positive turns build up slower than the sway returns: a 0.02 s frame covers 0.04 of the gap
    // upward, but 0.1 toward zero or a negative value.
    rotateHorizontalDelta = Lerp(rotateHorizontalDelta, horizontal, Time::Delta() * (horizontal > 0 ? 2.F : 5.F));
    animator.SetFloat("LookHorizontalDelta", rotateHorizontalDelta);

    const float vertical = Clamped(skin->LookVerticalDelta);
    // For positive values the rate shrinks with the gap: 8 when 4 remains, 2 when 1 remains.
    const float verticalRate = vertical > 0 ? std::abs(rotateVerticalDelta - vertical) * 2 : 5;
    rotateVerticalDelta = Lerp(rotateVerticalDelta, vertical, Time::Delta() * verticalRate);
    animator.SetFloat("LookVerticalDelta", rotateVerticalDelta);

    Ease("MoveForward", skin->ForwardMove.Get(), 5);
    Ease("MoveSide", skin->SideMove.Get(), 5);
}

void FirstPersonView::Crouch(float height) {
    // Two motions at once would pull Main toward different heights. Ending the old one before the
    // check below also stops it when Main is already near the new height.
    crouchMotion.Dispose();
    if (std::abs(Main.LocalPosition().y - height) < HeightTolerance) return;
    crouchMotion = EveryFrame().Subscribe([this, height] {
        // Each step covers a share of what is left, so the height is approached but not met, hence
        // the tolerance. From 1.65 to 0.9, a 0.02 s frame moves 0.09. Any x or z offset shrinks
        // toward zero as well.
        Main.SetLocalPosition(Lerp(Main.LocalPosition(), Vec3(0, height, 0), Time::Delta() * 6));
        if (std::abs(Main.LocalPosition().y - height) <= HeightTolerance) crouchMotion.Dispose();
    });
}

}  // namespace Tavrin::Ostra::Client
