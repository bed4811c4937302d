// Turns look input into a character's view: yaw turns the body, pitch tilts a joint, and both ease to their targets.
#pragma once

#include "common/prelude.h"
#include "engine/math/math.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class CharacterRotation final : public Component {
public:
    ObservableValue<bool> Scope;
    ObservableValue<float> LookAngle;  // The pitch, within 60 degrees of level; positive looks down.
    // How far the targets lie from where the view was at the last look input.
    ObservableValue<float> RotationHorizontal;
    ObservableValue<float> RotationVertical;
    // How far the view turned in the last frame.
    ObservableValue<float> ResultRotateHorizontal;
    ObservableValue<float> ResultRotateVertical;
    Subject<> OnRotationUpdated;  // A look input was applied.

    void Init();
    void Deinit() { disposable.Clear(); }

    // A delta equal to the last one is not applied again.
    void Rotate(Vec2 delta) { rotation.Set(delta); }
    // Faces the body that way at once.
    void SetRotation(Quat facing);
    // Eases the body round to that yaw the shorter way, as a look input of that size would.
    void TurnTo(float yaw);
    void SetRotationJoing(Node& joint);
    void SetScopeSensitivity(float value) { scopeSensitivity = value; }
    void SetCommonSensitivity(float value) { commonSensitivity = value; }

    // The aim assist's offsets. Setting either one adds both to the targets.
    float AdditionalRotateHorizontal() const { return additionalRotate.x; }
    float AdditionalRotateVertical() const { return additionalRotate.y; }
    void SetAdditionalRotateHorizontal(float val);
    void SetAdditionalRotateVertical(float val);
    // Only stores them.
    void AdditionalRotateAll(float horizontal, float vertical) { additionalRotate = {horizontal, vertical}; }

private:
    void UpdateRotation(Vec2 delta);
    void UpdateAdditionalRotation();
    void UpdateFinalRotation();
    void RotateHorizontal();
    void RotateVertical();
    float Yaw() const;
    float Pitch() const;

    ObservableValue<Vec2> rotation;
    float scopeSensitivity = 0;
    float commonSensitivity = 0;
    Handle<Node> rotationJoint;
    // Each holds yaw, then pitch.
    Vec2 additionalRotate{0};
    Vec2 finalRotation{0};
    Vec2 fixedRotation{0};
    Vec2 turnVelocity{0};
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
