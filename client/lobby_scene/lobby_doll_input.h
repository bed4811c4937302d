// Turning the lobby's figure with a finger: a sender on the window, an angle, and a receiver in the scene.
#pragma once

#include "client/core/ui_framework/ui_widget.h"
#include "client/core/ui_framework/widgets/input_detectors.h"
#include "engine/reactive/observable_value.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

struct LobbyDollModel {
    // Degrees of yaw; it adds up without wrapping.
    ObservableValue<float> RotationAngle;

    void SetRotationAngle(float delta) { RotationAngle.Set(RotationAngle.Get() + delta); }
};

// Attached to the part of a window's background that turns the figure.
class LobbyDollActionSenderView final : public UIWidget<> {
public:
    static constexpr float GradPerInchSensetivity = 100;

    void Init();

    // Degrees.
    Subject<Vec2> RotationStream;

private:
    UIDragDetector& dragDetector = GetNode().Add<UIDragDetector>();
};

class LobbyDollActionReceiverView final : public Component {
public:
    void SetRotationAngle(float degrees) const { GetNode().SetLocalRotation(Euler(0, degrees, 0)); }

    // Faces the figure forward and lets the sender turn it, until the result is dropped.
    Subscription Follow(LobbyDollActionSenderView& sender);
};

}  // namespace Tavrin::Ostra::Client
