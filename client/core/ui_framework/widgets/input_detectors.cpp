/*
 * Turns the raw pointer events of a view's root element into double taps, swipes and re-emitted
 * pointer events. Each constructor subscribes to the root's pointer and keeps the subscriptions in
 * whileAlive. A press stores the point from which the next release measures its swipe.
 */
#include "client/core/ui_framework/widgets/input_detectors.h"

#include <cmath>

#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

UIDoubleClickButton::UIDoubleClickButton() {
    whileAlive += Root().Pointer().Pressed.Subscribe([this] { OnPress(); });
}

void UIDoubleClickButton::OnPress() {
    if (armed.IsActive()) DoubleTap.Emit();
    // The callback is empty because only IsActive matters: presses at 0, 200 and 500 ms emit once,
    // at 200.
    armed = Timer(250ms).Subscribe([] {});
}

SimplePointerRegistrator::SimplePointerRegistrator() {
    const ui::PointerEvents& pointer = Root().Pointer();
    whileAlive += pointer.Pressed.Subscribe([this](const ui::PointerEvent& event) { OnPointerDown(event); });
    whileAlive += pointer.Released.Subscribe([this](const ui::PointerEvent& event) { OnPointerUp(event); });
    whileAlive += pointer.Dragged.Subscribe([this](const ui::PointerEvent& event) { OnDrag(event); });
    whileAlive += pointer.Hovered.Subscribe([this](bool over) { over ? OnPointerEnter() : OnPointerExit(); });
}

void SimplePointerRegistrator::OnPointerDown(const ui::PointerEvent& event) {
    Down.Emit(event);
    startPoint = event.Position;
}

void SimplePointerRegistrator::OnPointerUp(const ui::PointerEvent& event) {
    Up.Emit(event);
    Swipe.Emit(GetDirection(startPoint, event.Position));
}

SwipeDirection SimplePointerRegistrator::GetDirection(Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    // The longer axis decides, and y grows upwards: a way of (30, -40) is Down, (-50, 40) is Left.
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace Tavrin::Ostra::Client
