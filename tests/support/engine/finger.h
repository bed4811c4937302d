// Plays the interface as a player does: finds what is on screen by id and touches it through the real input path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/element.h"

namespace Tavrin::Ostra::Testing {

// The shown element with this id (or "outer/inner") on the highest canvas that has one.
engine::ui::Element* TryFindShown(std::string_view id);
engine::ui::Element& FindShown(std::string_view id);
// The words of a shown label or button.
std::string ShownText(std::string_view id);
// Shown labels that are cut short or stick out of the screen, as "id: text".
std::vector<std::string> ClippedTexts();

// Every action runs one frame. Pressing something hidden or covered throws, naming what is in the way.
class Finger {
public:
    // `step` runs one frame of whatever is under test.
    Finger(std::function<void()> step, int id = 0) : step(std::move(step)), id(id) {}

    void Tap(std::string_view elementId);
    void Tap(engine::ui::Element& element);
    void Press(std::string_view elementId);
    void Press(engine::ui::Element& element);
    void PressAt(engine::Vec2 screenPoint);
    void MoveTo(engine::Vec2 screenPoint);
    void MoveBy(engine::Vec2 screenDelta) { MoveTo(position + screenDelta); }
    void Lift();
    void Drag(std::string_view elementId, engine::Vec2 screenDelta, int frames = 8);

    void Type(std::string text);
    void TapKey(engine::Key key);
    void Back() { TapKey(engine::Key::Escape); }

private:
    std::function<void()> step;
    int id;
    engine::Vec2 position{};
};

}  // namespace Tavrin::Ostra::Testing
