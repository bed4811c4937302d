// A developer's camera, flown with W, A, S, D and the mouse. The back-quote key frees the pointer and takes it again.
#pragma once

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class FlyCamera final : public Component {
public:
    // Metres a second.
    float Speed = 1;
    float MouseSensitivity = 1;
    bool InvertMouse = false;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void Move();
    void Look();
};

}  // namespace Tavrin::Ostra::Client
