/*
 * Drives a character's skin and steps from its state. For a character with its own movement,
 * MirrorMotion copies motion, crouch, scope and jumps into the skin. CharacterPlayerOther derives
 * the speed from the skin's own values and adds two capsules, one solid and one that triggers
 * auto-shooting. ShowBody switches these on, LeaveCorpse switches them off and hides the view
 * later.
 */
#include "client/battle_actors/character/character_player.h"

#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/skin_view.h"
#include "client/battle_actors/tags.h"
#include "client/battle_model/model/player_model_base.h"
#include "client/core/content/content_system.h"
#include "common/content/battle_content.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float BodyRadius = 0.35F;
constexpr float AutoShootRadius = 0.42F;

// The node starts inactive and its shape empty: FitColliders supplies the size and ShowBody the
// activation. The tag doubles as the child's name.
Collider& AddCapsule(Node& body, const char* tag, int layer, ColliderKind kind) {
    Node& node = body.AddChild(tag);
    node.Tag = tag;
    node.SetLayer(layer);
    node.SetActive(false);
    return node.Add<Collider>(Shape{}, kind);
}

}  // namespace

CharacterPlayer::CharacterPlayer()
    : skin(GetNode().Require<CharacterSkin>()), audio(GetNode().Require<CharacterAudio>()) {}

// Empty if the current slot has no model or its weapon lacks the parameter, so callers must handle
// both. The player model has to be set by then.
std::optional<float> CharacterPlayer::GetCurrentWeaponParameter(ParameterType parameterType) const {
    const PlayerWeaponsModel& arsenal = playerModel->WeaponsModel;
    const auto slot = arsenal.FindSlotModel(arsenal.CurrentSlot.Get());
    const float* const value = slot ? slot->PlayerWeaponModel->ParametersMap.Find(parameterType) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

void CharacterPlayer::StepHandler(int type) {
    const float pace = std::abs(skin.ForwardMove.Get());
    // One type fits the pace at a time: 1.3 plays type 2, 0.5 type 0 and 0.05 type 1, and calls
    // with another type stay silent. The absolute value treats walking backward like walking
    // forward.
    if (type == (pace > 1 ? 2 : pace > 0.1F ? 0 : 1)) audio.PlayStep();
}

void CharacterPlayer::MirrorMotion(CharacterMovement& movement, CharacterRotation& rotation) {
    skin.SpeedMod.Set(GetContent<GameSettingsContentDataCollection>().GamePlayerData().speed * 0.25F);

    // Filters crouch and movement alone, so a dead body keeps its last pose values. Scope, jump
    // and ground changes still get through.
    const auto alive = [this] { return !playerModel->HealthModel.IsDead.Get(); };
    commonDisposable += movement.Crouch.Where(alive).Subscribe([this](bool crouch) { skin.Crouch.Set(crouch); });
    commonDisposable += movement.CombineMove().Where(alive).Subscribe([this](Vec2 move) {
        skin.ForwardMove.Set(move.x);
        skin.SideMove.Set(move.y);
        skin.Speed.Set(glm::length(move));
    });
    // The model's scope is the source here, and skin, movement and rotation follow it. The lambda
    // holds references, so movement and rotation must last as long as commonDisposable keeps the
    // subscription.
    commonDisposable += playerModel->WeaponsModel.Scope.Subscribe([this, &movement, &rotation](bool scope) {
        skin.Scope.Set(scope);
        movement.Scope.Set(scope);
        rotation.Scope.Set(scope);
    });
    commonDisposable += movement.IsJump.Subscribe([this](bool rising) { skin.Jump.Set(rising); });
    commonDisposable += movement.IsGrounded.Subscribe([this](bool grounded) { skin.IsGrounded.Set(grounded); });
}

void CharacterPlayer::PlayFootsteps() {
    commonDisposable += EveryFrame().Subscribe([this] {
        const float speed = skin.Speed.Get();
        constexpr double StepSeconds = 0.33;
        // The pause between steps shrinks with speed: 0.33 s at 1 and 0.22 s at 1.5. At 0.6 or
        // below, or off the ground, no step sounds.
        if (speed <= 0.6F || !skin.IsGrounded.Get() || Time::Now() < lastPlayedStep + StepSeconds / speed) return;
        audio.PlayStep();
        lastPlayedStep = Time::Now();
    });
}

CharacterPlayerOther::CharacterPlayerOther()
    : rigidBody(AddCapsule(GetNode(), Tags::Character, Layers::Character, ColliderKind::Solid)),
      autoShootTrigger(AddCapsule(GetNode(), Tags::AutoShootTrigger, Layers::AutoShootArea, ColliderKind::Trigger)),
      autoShootTriggerDataProvider(autoShootTrigger.GetNode().Add<CharacterPlayerModelDataProvider>()) {}

void CharacterPlayerOther::ActiveAutoShootingTrigger(bool val) {
    autoShootTrigger.GetNode().SetActive(val);
}

void CharacterPlayerOther::ShowBody(PlayerModelBase& model) {
    playerModel = model.shared_from_this();
    autoShootTriggerDataProvider.Init(model);
    commonDisposable += skin.Crouch.Subscribe([this](bool crouch) { FitColliders(crouch); });
    rigidBody.GetNode().SetActive(true);
    ActiveAutoShootingTrigger(true);
    skin.SetMode(SkinView::ViewType::ThirdPerson);
    // Stops a timer left from an earlier death, which could otherwise hide this body if the player
    // died again before it ran out. Resetting the flag lets the next corpse be hidden.
    hiding.Dispose();
    isDelayedDisposed = false;
}

void CharacterPlayerOther::FitColliders(bool crouch) {
    const float height = crouch ? 1.3F : 1.8F;
    // The centre lies at half the height, 0.9 standing and 0.65 crouching, so that the capsule
    // rises from the node's origin.
    rigidBody.SetShape(Shape::Capsule(BodyRadius, height, Axis::Up * (height / 2)));
    // Wider than the body, 0.42 against 0.35, so the trigger is met slightly before the body
    // itself. Standing, its centre is 0.1 higher than the body's.
    autoShootTrigger.SetShape(Shape::Capsule(AutoShootRadius, crouch ? 1.4F : 1.8F, Axis::Up * (crouch ? 0.7F : 1)));
}

// The speed is the length of the two shares, so 0.6 forward and 0.8 sideways give 1. PlayFootsteps
// depends on it for its rhythm.
void CharacterPlayerOther::FollowSpeed() {
    commonDisposable += Merge(skin.ForwardMove, skin.SideMove).Subscribe([this] {
        skin.Speed.Set(glm::length(Vec2(skin.ForwardMove.Get(), skin.SideMove.Get())));
    });
    PlayFootsteps();
}

void CharacterPlayerOther::LeaveCorpse() {
    // Both capsules go at once, so the corpse blocks nobody and draws no auto-shooting, while the
    // view stays for four seconds.
    rigidBody.GetNode().SetActive(false);
    ActiveAutoShootingTrigger(false);
    hiding = Timer(4000ms).Subscribe([this] {
        // The player may be alive again by now, and then the body has to stay visible.
        if (playerModel->HealthModel.IsDead.Get()) DelayedPayload();
    });
}

// Cancels the timer so that it cannot hide the view a second time; the flag covers the case where
// it has already run.
void CharacterPlayerOther::HideCorpseNow() {
    hiding.Dispose();
    if (!isDelayedDisposed) DelayedPayload();
}

void CharacterPlayerOther::DelayedPayload() {
    // There may be no view at this moment; the corpse still counts as hidden.
    if (const auto& view = skin.CurrentView.Get()) view->Toggle(false);
    isDelayedDisposed = true;
}

}  // namespace Tavrin::Ostra::Client
