// Turn the touches on an element into the gestures that views subscribe to.
#pragma once

#include "common/prelude.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

// Two presses within 250 ms. The second press starts a new window, so a third one is a double tap again.
class UIDoubleClickButton final : public ui::View {
public:
    UIDoubleClickButton();

    Subject<> DoubleTap;

private:
    void OnPress();
    void OnDisabled() override { armed.Dispose(); }

    Subscription armed;
};

class UIDragDetector final : public ui::View {
public:
    const Observable<ui::PointerEvent> DragStream = Root().Pointer().Dragged;
    const Observable<ui::PointerEvent> PressStream = Root().Pointer().Pressed;
};

class UITapDetector final : public ui::View {
public:
    const Observable<ui::PointerEvent> TapDownDetectedStream = Root().Pointer().Pressed;
    const Observable<ui::PointerEvent> TapUpDetectedStream = Root().Pointer().Released;
};

enum class SwipeDirection { Left, Right, Up, Down };

class SimplePointerRegistrator : public ui::View {
public:
    SimplePointerRegistrator();

    // Equal distances count as vertical, and none as Down.
    static SwipeDirection GetDirection(Vec2 start, Vec2 end);

    Subject<ui::PointerEvent> Down;
    Subject<ui::PointerEvent> Up;
    Subject<ui::PointerEvent> Drag;
    // After Up, on every release, however short the way.
    Subject<SwipeDirection> Swipe;
    Subject<bool> Hover;

protected:
    virtual void OnPointerDown(const ui::PointerEvent& event);
    virtual void OnPointerUp(const ui::PointerEvent& event);
    virtual void OnDrag(const ui::PointerEvent& event) { Drag.Emit(event); }
    virtual void OnPointerEnter() { Hover.Emit(true); }
    virtual void OnPointerExit() { Hover.Emit(false); }

private:
    Vec2 startPoint{};
};

}  // namespace Tavrin::Ostra::Client
