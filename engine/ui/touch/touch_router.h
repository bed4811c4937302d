// Turns the fingers on the screen into the presses, drags, taps and scrolling of the elements under them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/element.h"

namespace engine::ui {

class ScrollView;

class TouchRouter {
public:
    explicit TouchRouter(const std::vector<Canvas*>& canvases);

    void Route(const Touch& touch);
    Element* ElementAt(Vec2 screenPoint) const;
    // Where a finger would press this element, if nothing covers all of it; the nearest to its middle of a few tries.
    std::optional<Vec2> FindFreePoint(Element& element) const;

private:
    struct Contact {
        Handle<Element> Pressed;
        Handle<Element> Hovered;
        // The views around the pressed element, innermost first, and the one that has taken the finger over.
        std::vector<Handle<ScrollView>> Scrolls;
        Handle<ScrollView> Scrolling;
        Vec2 Start{0};
    };

    void Press(const PointerEvent& event);
    void Move(Contact& contact, const PointerEvent& event);
    void Lift(Contact contact, const PointerEvent& event, bool cancelled);
    static void TryToScroll(Contact& contact, Vec2 position);
    static void Hover(Contact& contact, Element* element);
    void Scroll(const Input::Wheel& wheel) const;

    const std::vector<Canvas*>& canvases;
    std::map<int, Contact> contacts;
    DisposableGroup subscriptions;
};

}  // namespace engine::ui
