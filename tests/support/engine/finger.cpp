/*
 * Finds elements on the screen as a player would see them and plays touches, text and keys into
 * the engine's input. Searches walk the shown elements of the canvases; a finger turns the element
 * it finds into a point that would really reach it, and fails if there is none. Every input event
 * is followed by step(), so that no two are handed over back to back.
 */
#include "tests/support/engine/finger.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/reactive/loop.h"
#include "engine/render/gpu/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/touch/touch_router.h"
#include "engine/ui/widgets/text.h"

namespace Tavrin::Ostra::Testing {

using namespace engine;

namespace {

// Depth first, a parent before its children. A hidden element hides all beneath it, whatever the
// children's own state.
ui::Element* SearchShown(ui::Element& element, const std::function<ui::Element*(ui::Element&)>& test) {
    if (!element.IsShown()) return nullptr;
    if (ui::Element* found = test(element)) return found;
    for (ui::Element* child : element.Children()) {
        if (ui::Element* found = SearchShown(*child, test)) return found;
    }
    return nullptr;
}

// With "window/close", "close" may lie at any depth below "window". If one "window" has no such
// element, the search goes on to the next one.
ui::Element* SearchShown(ui::Element& root, std::string_view path) {
    const size_t slash = path.find('/');
    return SearchShown(root, [&](ui::Element& element) -> ui::Element* {
        if (element.Id() != path.substr(0, slash)) return nullptr;
        return slash == std::string_view::npos ? &element : SearchShown(element, path.substr(slash + 1));
    });
}

// The element itself counts as well as its ancestors.
bool IsInsideScrollView(const ui::Element& element) {
    return element.GetBox().Clips || (element.Parent() && IsInsideScrollView(*element.Parent()));
}

std::string Describe(const ui::Element* element) {
    if (!element) return "nothing";
    return fmt::format("{}/{}", element->Parent() ? Describe(element->Parent()) : "", element->GetNode().Name);
}

}  // namespace

ui::Element* TryFindShown(std::string_view id) {
    // The canvases are asked from last to first, so of two elements with the same id the one in
    // the later canvas is found.
    for (ui::Canvas* canvas : std::views::reverse(Loop::Service<ui::Interface>().Canvases())) {
        if (ui::Element* found = SearchShown(*canvas, id)) return found;
    }
    return nullptr;
}

ui::Element& FindShown(std::string_view id) {
    ui::Element* const found = TryFindShown(id);
    if (!found) Fail(fmt::format("Nothing on screen has the id '{}'.", id));
    return *found;
}

std::string ShownText(std::string_view id) {
    const ui::Element* const label =
        SearchShown(FindShown(id), [](ui::Element& each) { return dynamic_cast<ui::Text*>(&each); });
    return label ? static_cast<const ui::Text*>(label)->GetText() : "";
}

std::vector<std::string> ClippedTexts() {
    // One unit of slack on each side, so that rounding at the edge isn't reported: a width of 1920
    // allows -1 to 1921.
    const ui::Rect screen{Vec2(-1), Screen::Size() + 1.0F};
    std::vector<std::string> clipped;
    for (ui::Canvas* canvas : Loop::Service<ui::Interface>().Canvases()) {
        // The test returns null each time, so the search never stops early and visits every shown
        // element.
        SearchShown(*canvas, [&](ui::Element& element) {
            auto* const text = dynamic_cast<ui::Text*>(&element);
            if (!text || text->GetText().empty()) return nullptr;
            const ui::Rect area = text->ScreenRect();
            // Text in a clipping box may lie off the screen, as it can be scrolled into view. If
            // it is truncated, it is reported all the same.
            const bool onScreen = IsInsideScrollView(*text) || (screen.Contains(area.Min) && screen.Contains(area.Max));
            if (text->IsTruncated() || !onScreen)
                clipped.push_back(fmt::format("{}: {}", Describe(text), text->GetText()));
            return nullptr;
        });
    }
    return clipped;
}

void Finger::Tap(std::string_view elementId) {
    Tap(FindShown(elementId));
}

void Finger::Tap(ui::Element& element) {
    Press(element);
    Lift();
}

void Finger::Press(std::string_view elementId) {
    Press(FindShown(elementId));
}

void Finger::Press(ui::Element& element) {
    ui::Interface& screen = Loop::Service<ui::Interface>();
    // A point the touch router finds free is preferred, as the centre may be covered by something
    // else.
    if (const auto point = screen.Touches().FindFreePoint(element)) return PressAt(*point);

    // A label or a card is pressed through the button around it or inside it.
    const Vec2 center = element.ScreenRect().Center();
    const ui::Element* const hit = screen.ElementAt(center);
    // A hit without a parent is a root, which contains everything, so being under it proves
    // nothing.
    const bool related = hit && hit->Parent() &&
                         (hit->GetNode().IsUnder(element.GetNode()) || element.GetNode().IsUnder(hit->GetNode()));
    // Failing here names what covers the target, where a press on the wrong element would only
    // show up later in the test.
    if (!related) Fail(fmt::format("A finger aimed at {} would press {}.", Describe(&element), Describe(hit)));
    PressAt(center);
}

void Finger::PressAt(Vec2 screenPoint) {
    position = screenPoint;
    Loop::Service<Input>().PressFinger(id, position);
    step();
}

void Finger::MoveTo(Vec2 screenPoint) {
    position = screenPoint;
    Loop::Service<Input>().MoveFinger(id, position);
    step();
}

void Finger::Lift() {
    Loop::Service<Input>().LiftFinger(id);
    step();
}

void Finger::Drag(std::string_view elementId, Vec2 screenDelta, int frames) {
    Press(elementId);
    // The way is cut into equal moves: 300 across in 10 frames is ten moves of 30. With no frames
    // nothing moves, and the drag is a tap.
    for (int frame = 0; frame < frames; ++frame) MoveBy(screenDelta / static_cast<float>(frames));
    Lift();
}

// The text goes to the input as a whole, not to an element, so the field must have been chosen
// beforehand.
void Finger::Type(std::string text) {
    Loop::Service<Input>().EnterText(std::move(text));
    step();
}

void Finger::TapKey(Key key) {
    Loop::Service<Input>().PressKey(key);
    // The key is held for one step, so that the press is seen before the release.
    step();
    Loop::Service<Input>().ReleaseKey(key);
    step();
}

}  // namespace Tavrin::Ostra::Testing
