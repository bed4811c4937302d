// Moves a character's body by the stick, gravity and jumps, and says how it is moving.
#pragma once

#include "common/prelude.h"
#include "engine/math/math.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
}

namespace Tavrin::Ostra::Client {

// It gives its node the walking capsule.
class CharacterMovement final : public Component {
public:
    CharacterMovement();

    ObservableValue<bool> Crouch;
    ObservableValue<bool> IsGrounded;
    ObservableValue<bool> IsJump;  // On the way up.
    ObservableValue<bool> Scope;
    Subject<> Jump;

    // The wanted motion as shares of the walking speed. Mind the order: x is forward, y sideways.
    const ObservableValue<Vec2>& CombineMove() const { return combineMove; }
    const ObservableValue<bool>& IsMoving() const { return isMoving; }
    const ObservableValue<bool>& Walk() const { return walk; }
    const ObservableValue<bool>& Run() const { return run; }
    const ObservableValue<bool>& Idle() const { return idle; }

    void Init();
    void Deinit();

    // The stick: x sideways, y forward; beyond 1.5 forward it runs.
    void Move(Vec2 stick) { movement.Set(stick); }
    void SetWalkLimited(bool limited) { walkLimited.Set(limited); }
    void SetWeaponBuff(float val) { weaponSpeedBuff = val; }

private:
    // Standing, the capsule presses down this fast, and that is also how fast every fall begins.
    static constexpr float RestingVelocity = -1;

    void InitMovementUpdate();
    Vec2 CalculateMovement() const;
    void TryJump();
    void Step();
    void SetVerticalVelocity(float value) { velocity.y = jumpVelocity = value; }

    CharacterController& characterController;
    ObservableValue<Vec2> movement;
    ObservableValue<float> speedMod = 1.0F;
    ObservableValue<bool> walkLimited;
    ObservableValue<Vec2> combineMove;
    ObservableValue<bool> isMoving;
    ObservableValue<bool> walk;
    ObservableValue<bool> run;
    ObservableValue<bool> idle = true;
    float weaponSpeedBuff = 1;
    float jumpForce = 0;
    float speed = 0;
    float crouchDebuff = 0;
    float scopeDebuff = 0;
    float runBuff = 0;
    Vec3 velocity{0};  // In the body's own axes.
    float jumpVelocity = RestingVelocity;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
