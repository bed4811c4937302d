// Lets keys and a captured mouse work touch controls, by putting fingers of its own on them. A control that a real
// finger could not reach, because it is hidden or under a window, cannot be worked this way either.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/element.h"

namespace engine::ui {

class TouchRouter;

class DeskControls final : public Component {
public:
    DeskControls();

    // A finger comes down with the key and lifts with it.
    void Press(Key key, Element& control);
    // A whole tap as the key goes down, or as it comes up. A key let go before this was bound counts once it has been
    // held again.
    void TapOnPress(Key key, Element& control);
    void TapOnRelease(Key key, Element& control);
    // The same, but a key that is already held presses the control as soon as it can be reached.
    void Hold(Key key, Element& control);
    void DoubleTap(Key key, Element& control);
    // Presses the control, slides onto what `target` gives once that can be reached, and lifts there.
    void Slide(Key key, Element& control, std::function<Element*()> target);
    // W, A, S and D drag this far from where the finger came down, and with Shift further.
    void Stick(Element& area, Element& restingPlace, float reach, float shiftReach);
    // The pointer is captured while this area can be reached, and drags across it. While `freeKey` is held the
    // pointer is let go, so that the mouse can press the controls as a finger would.
    void Look(Element& area, float pixelsPerCount, Key freeKey);
    // The same, but the pointer stays free, so that a plain click reaches the controls, until the mouse presses the
    // area itself.
    void LookAfterClick(Element& area, float pixelsPerCount, Key freeKey);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    class Finger;

    // Each binding is run once a frame with a finger of its own.
    void Bind(std::function<void(Finger&)> step);
    void BindLook(Element& area, float pixelsPerCount, Key freeKey, std::shared_ptr<bool> engaged);

    Input& input;
    std::vector<std::function<void(bool enabled)>> bindings;
};

}  // namespace engine::ui
