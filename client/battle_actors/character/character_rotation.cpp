/*
 * Keeps a target yaw and pitch and eases the view towards them each frame. A look input is scaled
 * and added to the present view to form the target, which RotateHorizontal applies to the body and
 * RotateVertical to the joint. The angles are read back from the scene nodes, so a rotation set
 * from outside is picked up. Init must run before input has any effect.
 */
#include "client/battle_actors/character/character_rotation.h"

#include "engine/reactive/loop.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float SmoothPower = 0.03F;
constexpr float LookGain = 1.5F;
constexpr float PitchLimit = 60;
constexpr float OnTarget = 0.01F;

}  // namespace

void CharacterRotation::Init() {
    // A new life looks the way the body was placed, whatever the last one was turning to.
    rotation.Set(Vec2(0));
    // Handing the body its own rotation does not move it, but clears the old targets, offsets and
    // turning speed.
    SetRotation(GetNode().Rotation());
    disposable += rotation.Subscribe([this](Vec2 delta) { UpdateRotation(delta); });
    disposable += EveryFrame().Subscribe([this] {
        RotateHorizontal();
        RotateVertical();
    });
}

void CharacterRotation::SetRotation(Quat facing) {
    GetNode().SetRotation(facing);
    finalRotation = fixedRotation = {Yaw(), Pitch()};
    additionalRotate = turnVelocity = Vec2(0);
    RotationHorizontal.Set(0);
    RotationVertical.Set(0);
}

// From yaw 350 to 10 the offset is 20 and the target 370, which the angle functions treat as 10.
// The pitch target becomes the present pitch, so an unfinished tilt stops there.
void CharacterRotation::TurnTo(float yaw) {
    fixedRotation = {Yaw(), Pitch()};
    RotationHorizontal.Set(DeltaAngle(Yaw(), yaw));
    RotationVertical.Set(0);
    UpdateFinalRotation();
}

void CharacterRotation::SetRotationJoing(Node& joint) {
    rotationJoint = joint;
}

void CharacterRotation::SetAdditionalRotateHorizontal(float val) {
    additionalRotate.x = val;
    UpdateAdditionalRotation();
}

void CharacterRotation::SetAdditionalRotateVertical(float val) {
    additionalRotate.y = val;
    UpdateAdditionalRotation();
}

void CharacterRotation::UpdateRotation(Vec2 delta) {
    if (delta == Vec2(0)) return;
    // At sensitivity 2, a delta of 4 turns the view by 4 * 2 * 1.5 = 12 degrees. Both
    // sensitivities start at 0, so they must be set first.
    const Vec2 turn = delta * (Scope.Get() ? scopeSensitivity : commonSensitivity) * LookGain;
    RotationHorizontal.Set(turn.x);
    if (!rotationJoint) return;
    RotationVertical.Set(turn.y);
    // The target starts from where the view is now, so what was left of the previous turn is
    // dropped.
    fixedRotation = {Yaw(), Pitch()};
    UpdateFinalRotation();
    OnRotationUpdated.Emit();
}

// Offsets pile up: setting horizontal to 2 and then vertical to 1, from zero, leaves 4 and 1.
void CharacterRotation::UpdateAdditionalRotation() {
    RotationHorizontal.Set(RotationHorizontal.Get() + additionalRotate.x);
    RotationVertical.Set(RotationVertical.Get() + additionalRotate.y);
    UpdateFinalRotation();
}

void CharacterRotation::UpdateFinalRotation() {
    finalRotation = fixedRotation + Vec2(RotationHorizontal.Get(), RotationVertical.Get());
}

void CharacterRotation::RotateHorizontal() {
    const float yaw = Yaw();
    if (std::abs(DeltaAngle(yaw, finalRotation.x)) < OnTarget) return ResultRotateHorizontal.Set(0);
    const float turn = SmoothDampAngle(yaw, finalRotation.x, turnVelocity.x, SmoothPower, Time::Delta()) - yaw;
    GetNode().SetRotation(GetNode().Rotation() * AngleAxis(turn, Axis::Up));
    ResultRotateHorizontal.Set(turn);
}

void CharacterRotation::RotateVertical() {
    if (!rotationJoint) return;
    const float pitch = Pitch();
    if (std::abs(DeltaAngle(pitch, finalRotation.y)) < OnTarget) return ResultRotateVertical.Set(0);
    const float next = SmoothDampAngle(pitch, finalRotation.y, turnVelocity.y, SmoothPower, Time::Delta());
    // Brings the angle into a signed range for the limit: 350 becomes -10 and passes, 299 becomes
    // -61 and is refused, leaving the joint where it was.
    const float angle = next > 180 ? next - 360 : next;
    if (std::abs(angle) > PitchLimit) return;
    LookAngle.Set(angle);
    rotationJoint->SetLocalRotation(AngleAxis(angle, Axis::Right));
    ResultRotateVertical.Set(next - pitch);
}

float CharacterRotation::Yaw() const {
    return YawOf(GetNode().Rotation());
}

float CharacterRotation::Pitch() const {
    return rotationJoint ? PitchOf(rotationJoint->LocalRotation()) : 0;
}

}  // namespace Tavrin::Ostra::Client
