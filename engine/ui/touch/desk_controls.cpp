/*
 * Plays the part of fingers for a keyboard and mouse, turning keys and pointer movement into
 * touches sent through the touch router. Each binding pairs one Finger with a step, and the steps
 * run in the order they were bound on each poll of the input while this is enabled. Disabling
 * cancels the fingers that are down. Bindings hold their elements by reference, so an element must
 * outlive the controls bound to it.
 */
#include "engine/ui/touch/desk_controls.h"

#include "engine/reactive/loop.h"
#include "engine/ui/interface.h"
#include "engine/ui/touch/touch_router.h"

namespace engine::ui {
namespace {

// A diagonal leans forward, so that it still counts as running.
constexpr Vec2 DiagonalBias{0.8F, 1};
// Counted in polls of the input, not in seconds.
constexpr int SlidePatienceFrames = 30;
// A real finger never makes the same step twice, and controls may take a repeated step for no step at all.
constexpr float Tremor = 0.004F;

// Devices number their fingers from zero up.
int NextFingerId() {
    // Shared by all fingers and counting down from just below the mouse's id, so made-up fingers
    // clash neither with it nor with each other.
    static int next = Input::MouseFinger;
    return --next;
}

}  // namespace

class DeskControls::Finger {
public:
    bool IsDown() const { return down; }
    Vec2 Start() const { return start; }
    bool CanReach(Element& element) const { return router->FindFreePoint(element).has_value(); }

    // Uses the preferred point if the element is what a touch there would hit, and otherwise a
    // free point on it. With no free point the finger stays up. It doesn't check whether the
    // finger is already down, so callers lift or test first.
    void Press(Element& element, std::optional<Vec2> preferred = std::nullopt) {
        const bool usable = preferred && router->ElementAt(*preferred) == &element;
        const auto point = usable ? preferred : router->FindFreePoint(element);
        if (!point) return;
        down = true;
        start = position = *point;
        router->Route({id, TouchPhase::Began, position});
    }

    void MoveTo(Vec2 point) {
        // A move to the same point is not reported. Otherwise position is updated before routing,
        // and step is the new point minus the old one.
        if (!down || point == position) return;
        const Vec2 step = point - std::exchange(position, point);
        router->Route({id, TouchPhase::Moved, position, step});
    }

    // False when the element has no free point now, in which case the finger stays where it was.
    bool MoveOnto(Element& element) {
        const auto point = router->FindFreePoint(element);
        if (point) MoveTo(*point);
        return point.has_value();
    }

    // Drags without getting anywhere, as on a treadmill.
    void Rub(Vec2 step) const {
        // Position is left alone, so the finger can't wander off the element however long the
        // dragging lasts.
        if (down) router->Route({id, TouchPhase::Moved, position, step});
    }

    void Lift(TouchPhase how = TouchPhase::Ended) {
        // The flag is cleared before routing, so a repeated Lift sends nothing.
        if (std::exchange(down, false)) router->Route({id, how, position});
    }

private:
    TouchRouter* router = &Loop::Service<Interface>().Touches();
    int id = NextFingerId();
    bool down = false;
    Vec2 start{0};
    Vec2 position{0};
};

DeskControls::DeskControls() : input(Loop::Service<Input>()) {}

// Each binding keeps its finger, and whatever state the step captures, from one poll to the next.
// Calling it with false cancels the touch, so that it doesn't end like a finished one.
void DeskControls::Bind(std::function<void(Finger&)> step) {
    bindings.emplace_back([step = std::move(step), finger = Finger()](bool enabled) mutable {
        enabled ? step(finger) : finger.Lift(TouchPhase::Cancelled);
    });
}

void DeskControls::Press(Key key, Element& control) {
    Bind([this, key, &control](Finger& finger) {
        // A fresh press lifts first, so a key let go and pressed again between two polls still
        // gives two touches. A key pressed and released within one poll goes down now and is
        // lifted at the next.
        if (!input.IsHeld(key) || input.WasPressed(key)) finger.Lift();
        if (input.WasPressed(key)) finger.Press(control);
    });
}

void DeskControls::TapOnPress(Key key, Element& control) {
    Bind([this, key, &control](Finger& finger) {
        if (!input.WasPressed(key)) return;
        finger.Press(control);
        finger.Lift();
    });
}

// Armed remembers that the key went down. While it is held nothing happens; the first poll without
// it disarms and taps. A press and release within one poll arm and tap in that same poll.
void DeskControls::TapOnRelease(Key key, Element& control) {
    Bind([this, key, &control, armed = false](Finger& finger) mutable {
        armed = armed || input.IsHeld(key) || input.WasPressed(key);
        if (!armed || input.IsHeld(key) || !std::exchange(armed, false)) return;
        finger.Press(control);
        finger.Lift();
    });
}

// Unlike Press, this follows the state of the key: the finger lifts when the control gets covered
// and goes down again once it can be reached, without a new press.
void DeskControls::Hold(Key key, Element& control) {
    Bind([this, key, &control](Finger& finger) {
        const bool wanted = input.IsHeld(key) || input.WasPressed(key);
        if (!wanted || !finger.CanReach(control)) {
            finger.Lift();
        } else if (!finger.IsDown()) {
            finger.Press(control);
        }
    });
}

void DeskControls::DoubleTap(Key key, Element& control) {
    Bind([this, key, &control](Finger& finger) {
        for (int taps = input.WasPressed(key) ? 2 : 0; taps > 0; --taps) {
            finger.Press(control);
            finger.Lift();
        }
    });
}

// Starts if there is a target when the key is pressed. The target is asked for again on each poll,
// as it may change or have no free point yet. The finger lifts on reaching it, when it is gone, or
// at the 31st failed try.
void DeskControls::Slide(Key key, Element& control, std::function<Element*()> target) {
    Bind([this, key, &control, target = std::move(target), frames = 0](Finger& finger) mutable {
        if (input.WasPressed(key) && !finger.IsDown() && target()) {
            finger.Press(control);
            frames = 0;
        }
        if (!finger.IsDown()) return;
        Element* const goal = target();
        if (!goal || finger.MoveOnto(*goal) || ++frames > SlidePatienceFrames) finger.Lift();
    });
}

void DeskControls::Stick(Element& area, Element& restingPlace, float reach, float shiftReach) {
    Bind([=, this, &area, &restingPlace](Finger& finger) {
        // Opposite keys held together cancel out to zero.
        const auto axis = [this](Key less, Key more) { return input.IsHeld(more) - input.IsHeld(less); };
        // With D and W held, {0.8, 1} is scaled to a length of one, about {0.62, 0.78}.
        const Vec2 direction = Normalized(Vec2(axis(Key::A, Key::D), axis(Key::S, Key::W)) * DiagonalBias);
        if (direction == Vec2(0) || !finger.CanReach(area)) return finger.Lift();
        if (!finger.IsDown()) finger.Press(area, restingPlace.ScreenRect().Center());
        const float units = input.IsHeld(Key::Shift) ? shiftReach : reach;
        // Measured from where the finger went down, so holding a key keeps it at a fixed distance
        // instead of pushing it further on each poll.
        finger.MoveTo(finger.Start() + direction * units * area.ScreenPixelsPerUnit());
    });
}

void DeskControls::Look(Element& area, float pixelsPerCount, Key freeKey) {
    BindLook(area, pixelsPerCount, freeKey, std::make_shared<bool>(true));
}

// The flag is shared by the subscription that sets it and the step that reads it. Once the mouse
// has pressed the area it stays set.
void DeskControls::LookAfterClick(Element& area, float pixelsPerCount, Key freeKey) {
    auto engaged = std::make_shared<bool>(false);
    whileAlive += input.Touched.Subscribe([engaged, &area](const Touch& touch) {
        if (touch.Finger != Input::MouseFinger || touch.Phase != TouchPhase::Began) return;
        *engaged = *engaged || Loop::Service<Interface>().Touches().ElementAt(touch.Position) == &area;
    });
    BindLook(area, pixelsPerCount, freeKey, std::move(engaged));
}

// Capture is decided afresh on each poll, so holding the free key or covering the area releases
// the pointer and lifts the finger. The finger goes down at the first movement and stays down
// while the mouse rests.
void DeskControls::BindLook(Element& area, float pixelsPerCount, Key freeKey, std::shared_ptr<bool> engaged) {
    Bind([this, &area, pixelsPerCount, freeKey, engaged = std::move(engaged), tremor = Tremor](Finger& finger) mutable {
        input.PointerCaptured = *engaged && finger.CanReach(area) && !input.IsHeld(freeKey);
        if (!input.PointerCaptured) return finger.Lift();
        if (input.PointerDelta() == Vec2(0)) return;
        if (!finger.IsDown()) finger.Press(area);
        // Flipping the sign makes two equal movements differ: a step of 3 is sent as 2.996, then
        // as 3.004.
        tremor = -tremor;
        finger.Rub(input.PointerDelta() * pixelsPerCount + tremor);
    });
}

void DeskControls::OnEnabled() {
    whileEnabled += input.Polled.Subscribe([this] {
        // A step routes touches, and what they set off may end this object's life, so IsLive is
        // asked before each one.
        for (size_t i = 0; i < bindings.size() && IsLive(); ++i) bindings[i](true);
    });
}

void DeskControls::OnDisabled() {
    for (const auto& binding : bindings) binding(false);
    // The steps that decide on capture no longer run, so the pointer has to be let go here.
    input.PointerCaptured = false;
}

}  // namespace engine::ui
