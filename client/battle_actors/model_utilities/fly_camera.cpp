/*
 * Flies its node by keyboard and mouse while the input service has the pointer captured. Capture
 * begins on creation, and each frame moves, then looks, then checks the key that toggles it.
 */
#include "client/battle_actors/model_utilities/fly_camera.h"

#include "engine/input/input.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void FlyCamera::OnCreated() {
    Loop::Service<Input>().PointerCaptured = true;
    EnableUpdates();
}

void FlyCamera::OnUpdate() {
    auto& input = Loop::Service<Input>();
    if (input.PointerCaptured) {
        Move();
        Look();
    }
    // Stays outside the test above, or a freed pointer could never be taken again.
    if (input.WasPressed(Key::BackQuote)) input.PointerCaptured = !input.PointerCaptured;
}

void FlyCamera::Move() {
    const auto held = [](Key key) { return Loop::Service<Input>().IsHeld(key) ? 1.F : 0.F; };
    // Opposite keys cancel out. W with D gives (1, 0, 1), whose length is about 1.41.
    const Vec3 movement(held(Key::D) - held(Key::A), 0, held(Key::W) - held(Key::S));
    Node& node = GetNode();
    // The rotation makes W follow the view, up and down too. The frame time keeps the speed the
    // same at any frame rate.
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * movement * Speed * Time::Delta());
}

void FlyCamera::Look() {
    constexpr float SteepestPitch = 89.9999F;
    const Vec2 turn = Loop::Service<Input>().PointerDelta() * MouseSensitivity;
    const Vec3 angles = EulerAngles(GetNode().LocalRotation());
    // Brings the angle into the range from -180 to 180 before the clamp: 350 becomes -10, where
    // the clamp would otherwise have made it 89.9999.
    const float pitch = DeltaAngle(0, angles.x) + (InvertMouse ? -turn.y : turn.y);
    // Stopping just short of vertical keeps pitch and yaw distinct when the angles are read back
    // next frame. Roll is always set to 0.
    GetNode().SetLocalRotation(
        Euler(std::clamp(pitch, -SteepestPitch, SteepestPitch), DeltaAngle(0, angles.y) + turn.x, 0));
}

}  // namespace Tavrin::Ostra::Client
