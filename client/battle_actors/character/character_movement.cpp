/*
 * Turns the stick into motion through a chain of observables: stick, speed modifier and walk limit
 * give combineMove, which sets both the velocity and the flags for walking, running and idling.
 * Step then applies gravity and moves the capsule per frame. Jumps set the vertical speed, which
 * is kept in velocity.y and jumpVelocity alike.
 */
#include "client/battle_actors/character/character_movement.h"

#include "client/battle_actors/tags.h"
#include "client/core/content/content_system.h"
#include "common/content/battle_content.h"
#include "engine/physics/character_controller.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float Gravity = 10;
constexpr float StandingHeight = 1.65F;
constexpr float CrouchingHeight = 0.9F;
constexpr float RunZone = 1.5F;

CharacterController& AddCapsule(Node& body) {
    body.Tag = Tags::Character;
    body.SetLayer(Layers::Character);
    return body.Add<CharacterController>(CharacterController::Settings{.Height = StandingHeight});
}

}  // namespace

CharacterMovement::CharacterMovement() : characterController(AddCapsule(GetNode())) {}

void CharacterMovement::Init() {
    const GamePlayerData& data = GetContent<GameSettingsContentDataCollection>().GamePlayerData();
    speed = data.speed;
    crouchDebuff = data.crouchDebug;
    scopeDebuff = data.scopeDebuff;
    runBuff = data.runBuff;
    jumpForce = data.jumpForce;

    InitMovementUpdate();
    characterController.SetEnabled(true);
    Crouch.Set(false);
    disposable += Jump.Subscribe([this] { TryJump(); });
    disposable += combineMove.Subscribe([this](Vec2 move) {
        // The axes swap here: move.x, the forward share, becomes z. A share of (1, 0) at speed 4
        // and no weapon buff gives (0, jumpVelocity, 4). Carrying jumpVelocity over keeps a turn
        // of the stick from cutting off a jump or fall.
        velocity = {move.y * speed * weaponSpeedBuff, jumpVelocity, move.x * speed * weaponSpeedBuff};
    });
    disposable += EveryFrame().Subscribe([this] { Step(); });
    disposable += Crouch.Subscribe(
        [this](bool crouch) { characterController.SetHeight(crouch ? CrouchingHeight : StandingHeight); });

    characterController.Move(Axis::Up * 0.01F);
    walkLimited.Set(false);
}

void CharacterMovement::Deinit() {
    disposable.Clear();
    characterController.SetEnabled(false);
}

void CharacterMovement::InitMovementUpdate() {
    disposable += Merge(movement, speedMod, walkLimited).Subscribe([this] { combineMove.Set(CalculateMovement()); });
    disposable += Merge(Crouch, Scope).Subscribe([this] {
        // The debuffs add up: 0.5 for crouching and 0.3 for the scope would leave 0.2 of the
        // speed.
        speedMod.Set(1 - ((Crouch.Get() ? crouchDebuff : 0) + (Scope.Get() ? scopeDebuff : 0)));
    });
    disposable += combineMove.Subscribe([this](Vec2 move) {
        const float length = glm::length(move);
        // A length between 0.5 and 1 sets neither walk nor run, though the character is moving.
        walk.Set(length > 0 && length <= 0.5F);
        // A diagonal that was shortened to 1 may come out a rounding error longer.
        run.Set(length > 1.00001F);
        idle.Set(length < 0.01F);
        isMoving.Set(!idle.Get());
    });
}

// With a modifier of 1, a stick 1.6 forward gives runBuff and one 0.95 forward gives 1. A modifier
// of 0.5 turns the 1.6 into 0.8, so no run starts. The clamp keeps diagonals from being faster:
// (1, 1) becomes about (0.71, 0.71).
Vec2 CharacterMovement::CalculateMovement() const {
    const Vec2 stick = movement.Get();
    float forward = stick.y * speedMod.Get();
    if (forward > RunZone && glm::length(stick) > RunZone) {
        forward = runBuff;
    } else if (forward > 0.9F) {
        forward = 1;
    }
    if (walkLimited.Get()) forward = std::min(forward, 1.0F);
    return ClampMagnitude(Vec2(forward, stick.x * speedMod.Get()), forward > 1 ? forward : speedMod.Get());
}

void CharacterMovement::TryJump() {
    // Standing, jumpVelocity rests at -1, so the test for a negative value passes on the ground
    // and fails during a rise.
    if (characterController.IsGrounded() && !IsJump.Get() && jumpVelocity < 0 && !Crouch.Get()) {
        SetVerticalVelocity(jumpForce);
    }
}

void CharacterMovement::Step() {
    // IsGrounded still holds the last frame's state, so a jump's first move uses the full
    // jumpForce and gravity sets in once the ground is left.
    if (!IsGrounded.Get()) SetVerticalVelocity(velocity.y - Gravity * Time::Delta());
    // A character that stands still on the ground is not moved at all.
    if (!characterController.IsGrounded() || isMoving.Get() || jumpVelocity > 0) {
        characterController.Move(GetNode().Rotation() * (velocity * Time::Delta()));
    }
    // Otherwise each fall would begin as fast as the last one ended.
    if (characterController.IsGrounded() && jumpVelocity <= 0) SetVerticalVelocity(RestingVelocity);

    // Published last, so that subscribers see the state after the move.
    IsGrounded.Set(characterController.IsGrounded());
    IsJump.Set(jumpVelocity > 0);
}

}  // namespace Tavrin::Ostra::Client
