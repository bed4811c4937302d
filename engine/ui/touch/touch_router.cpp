/*
 * Finds which element lies under a point and follows each finger from its start to its lift.
 * Touches arrive at Route, which keeps one contact per finger and hands it to Press, Move or Lift.
 * A contact begins with the element it pressed and may pass to a scroll view around it once the
 * finger has gone far enough. Contacts hold handles that are tested before use, since an element
 * can go away while a finger is on it. The wheel takes its own path and leaves contacts alone.
 */
#include "engine/ui/touch/touch_router.h"

#include <cmath>
#include <ranges>

#include "engine/reactive/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/scroll_view.h"

namespace engine::ui {
namespace {

// In canvas units.
constexpr float ScrollThreshold = 10;
constexpr float WheelStep = 96;

// Counted for every branch at once, and again only after a target or a branch has changed somewhere.
bool HoldsTargets(const Box& box) {
    if (box.TargetsCountedAt == TargetFlag::Changes()) return box.HoldsTargets;
    bool holds = box.IsTarget;
    // The call stands to the left of `||` so that it runs for each child even once `holds` is
    // true; the other way round, later siblings would keep stale counts.
    for (const Element* child : box.Children) holds = HoldsTargets(child->GetBox()) || holds;
    box.HoldsTargets = holds;
    box.TargetsCountedAt = TargetFlag::Changes();
    return holds;
}

// Children are tried before the element itself and the last child first, so the deepest target of
// the last branch wins. Only a clipping box rules out its children by its own frame; otherwise a
// child may be hit outside its parent.
Element* HitTest(Element& element, const Frame& outer, float pixelsPerUnit, Vec2 point) {
    const Box& box = element.GetBox();
    // Most of a screen is pictures, labels and whole panels that take no touch: their places need not be worked out.
    if (!box.BlocksInput || !HoldsTargets(box) || !element.IsActive()) return nullptr;
    const Frame frame = outer.Child(box, pixelsPerUnit);
    if (box.Clips && !frame.Contains(point)) return nullptr;
    for (Element* child : std::views::reverse(box.Children)) {
        if (Element* hit = HitTest(*child, frame, pixelsPerUnit, point)) return hit;
    }
    return box.IsTarget && frame.Contains(point) ? &element : nullptr;
}

// Starts with the element itself and climbs, so the innermost view comes first. Null gives an
// empty list.
std::vector<Handle<ScrollView>> ScrollViewsAround(Element* element) {
    std::vector<Handle<ScrollView>> views;
    for (; element; element = element->Parent()) {
        auto* const view = dynamic_cast<ScrollView*>(element);
        if (view && view->IsInteractable()) views.emplace_back(view);
    }
    return views;
}

// Null both for an element that has gone and for one without pointer events, so callers need one
// test only.
PointerEvents* EventsOf(const Handle<Element>& element) {
    return element ? element->GetBox().Pointer.get() : nullptr;
}

void CountFinger(const Handle<Element>& element, int change) {
    if (!element) return;
    element->GetBox().FingersDown += change;
    if (element->GetBox().IsButton) element->InvalidatePicture();
}

}  // namespace

// The list is kept by reference: it must outlive the router, and canvases added to it later are
// seen.
TouchRouter::TouchRouter(const std::vector<Canvas*>& canvases) : canvases(canvases) {
    Input& input = Loop::Service<Input>();
    subscriptions += input.Touched.Subscribe([this](const Touch& touch) { Route(touch); });
    subscriptions += input.WheelTurned.Subscribe([this](const Input::Wheel& wheel) { Scroll(wheel); });
}

// The last canvas is asked first, and one without a hit lets the point through to the one before
// it. The element found need not be interactable.
Element* TouchRouter::ElementAt(Vec2 screenPoint) const {
    const Vec2 point = FlipY(screenPoint);
    for (Canvas* canvas : std::views::reverse(canvases)) {
        if (!canvas->IsLive() || !canvas->BlocksInput()) continue;
        canvas->Settle();
        if (Element* hit = HitTest(*canvas, {}, canvas->PixelsPerUnit(), point)) return hit;
    }
    return nullptr;
}

std::optional<Vec2> TouchRouter::FindFreePoint(Element& element) const {
    if (!element.IsLive()) return std::nullopt;
    for (const Element* above = &element; above; above = above->Parent()) {
        if (!above->BlocksInput()) return std::nullopt;
    }
    const Rect area = element.ScreenRect();
    for (const float y : {0.0F, 0.2F, -0.2F, 0.45F, -0.45F}) {
        for (const float x : {0.0F, 0.2F, -0.2F, 0.45F, -0.45F}) {
            // Offsets are shares of the size: in an area 200 wide around x = 500, 0.45 tries x =
            // 590, still inside the edge. A point counts only if the element itself is hit there,
            // not a child that is a target.
            const Vec2 point = area.Center() + area.Size() * Vec2(x, y);
            if (ElementAt(point) == &element) return point;
        }
    }
    return std::nullopt;
}

void TouchRouter::Route(const Touch& touch) {
    const PointerEvent event{touch.Finger, touch.Position, touch.Delta};
    if (touch.Phase == TouchPhase::Began) return Press(event);
    const auto contact = contacts.find(touch.Finger);
    if (contact == contacts.end()) return;
    if (touch.Phase == TouchPhase::Moved) return Move(contact->second, event);
    // The contact leaves the map before any handler runs, so a touch routed from inside a handler
    // finds this finger already gone.
    Lift(std::move(contacts.extract(contact).mapped()), event, touch.Phase == TouchPhase::Cancelled);
}

void TouchRouter::Press(const PointerEvent& event) {
    Element* const hit = ElementAt(event.Position);
    Contact& contact = contacts[event.Finger] = {};
    contact.Start = event.Position;
    contact.Scrolls = ScrollViewsAround(hit);
    for (const Handle<ScrollView>& view : contact.Scrolls) view->StopMovement();
    Hover(contact, hit);
    // An element that can't be interacted with is still hovered, and the views around it can still
    // be dragged, but it gets no press.
    if (!hit || !hit->IsInteractable()) return;

    contact.Pressed = hit;
    CountFinger(hit, 1);
    if (PointerEvents* events = EventsOf(hit)) events->Pressed.Emit(event);
}

void TouchRouter::Move(Contact& contact, const PointerEvent& event) {
    if (!contact.Scrolling) TryToScroll(contact, event.Position);
    // The move that starts the scrolling already drags the view, by its own delta only; the travel
    // before it is not made up.
    if (contact.Scrolling) return contact.Scrolling->DragBy(event.Delta);

    Hover(contact, ElementAt(event.Position));
    if (PointerEvents* events = EventsOf(contact.Pressed)) events->Dragged.Emit(event);
}

// The threshold grows with the canvas scale: at 2 pixels per unit a finger must travel 20 pixels.
// The larger axis then picks the innermost view of that direction, and equal travel counts as
// vertical.
void TouchRouter::TryToScroll(Contact& contact, Vec2 position) {
    const Vec2 travel = glm::abs(position - contact.Start);
    for (const Handle<ScrollView>& view : contact.Scrolls) {
        if (!view || glm::length(travel) < ScrollThreshold * view->ScreenPixelsPerUnit()) return;
        if (view->IsHorizontal() != (travel.x > travel.y)) continue;
        contact.Scrolling = view;
        view->Hold();
        CountFinger(contact.Pressed, -1);
        return;
    }
    // The finger went across every view, so it belongs to what it pressed, such as a slider.
    if (const PointerEvents* events = EventsOf(contact.Pressed); events && events->Dragged.HasSubscribers()) {
        // With the views forgotten, a later turn of the finger can't start a scroll. Where nobody
        // listens for drags they are kept, and it still can.
        contact.Scrolls.clear();
    }
}

void TouchRouter::Lift(Contact contact, const PointerEvent& event, bool cancelled) {
    if (contact.Scrolling) {
        contact.Scrolling->LetGo();
    } else {
        CountFinger(contact.Pressed, -1);
    }
    if (PointerEvents* events = EventsOf(contact.Pressed)) {
        // Worked out before Released goes out, since its handlers may hide or move the element.
        // Released is also sent after a scroll or a cancelled touch; Tapped is not.
        const bool tapped = !cancelled && !contact.Scrolling && contact.Pressed->IsInteractable() &&
                            ElementAt(event.Position) == contact.Pressed.Get();
        events->Released.Emit(event);
        if (tapped) events->Tapped.Emit(event);
    }
    Hover(contact, nullptr);
}

void TouchRouter::Hover(Contact& contact, Element* element) {
    if (contact.Hovered.Get() == element) return;
    // The new element is stored before either event goes out, and the old one is told first.
    if (PointerEvents* left = EventsOf(std::exchange(contact.Hovered, element))) left->Hovered.Emit(false);
    if (PointerEvents* entered = EventsOf(element)) entered->Hovered.Emit(true);
}

void TouchRouter::Scroll(const Input::Wheel& wheel) const {
    const auto views = ScrollViewsAround(ElementAt(wheel.Position));
    if (views.empty()) return;
    // Only the innermost view moves, whatever its direction. At 2 pixels per unit, 1 notch in y
    // becomes -192 pixels.
    views.front()->DragBy(Vec2(1, -1) * wheel.Notches * WheelStep * views.front()->ScreenPixelsPerUnit());
}

}  // namespace engine::ui
