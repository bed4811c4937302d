// Touches and types without sense, but mostly on what there is to touch.
#pragma once

#include <array>

#include "tests/tools/soak/soak.h"

namespace Tavrin::Ostra::Client {

class Monkey {
public:
    explicit Monkey(Dice& dice) : dice(dice) {}

    // Queues the input of one frame.
    void Act();
    void LetGo();

    // The id of what it does not aim at.
    std::string Shunned;
    int Actions = 0;

private:
    struct Contact {
        Vec2 Position{};
        Vec2 Speed{};
        int FramesLeft = 0;  // 0 while the finger is up.
    };

    void MoveFingers();
    void Press(Vec2 point, Vec2 speed, int frames);
    Vec2 AnyPoint();
    Vec2 AnyTarget();

    void TapTarget();
    void TapTwoTargets();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void PressBack();
    void WorkAnyKey();
    void Type();
    void LookAway();

    Dice& dice;
    Input& input = Loop::Service<Input>();
    std::array<Contact, 4> fingers;
    int idleFrames = 0;
};

// Where a finger would press the element, if it is a touch target that nothing covers or disables.
std::optional<Vec2> TouchPoint(ui::Element& element);

}  // namespace Tavrin::Ostra::Client
