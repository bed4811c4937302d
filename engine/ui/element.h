// A box of the interface: it arranges its children, may draw a panel behind them, and is the base of every widget.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Canvas;
class Painter;
struct Box;

// A rectangle with y pointing up.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
};

// One finger's doing, in screen pixels with y pointing up.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position{};
    Vec2 Delta{};
};

// Drags and the release go to the element that was pressed, even once it is hidden.
struct PointerEvents {
    Subject<PointerEvent> Pressed;
    Subject<PointerEvent> Dragged;
    Subject<PointerEvent> Released;
    // After Released, when the finger is still on the element and no scroll view has taken it over.
    Subject<PointerEvent> Tapped;
    // A finger that is down, wherever it was pressed, came onto the element (true) or left it (false).
    Subject<bool> Hovered;
};

// Lengths are canvas units (pixels at 1280x720) unless a name says screen.
class Element : public Component {
public:
    Element();
    ~Element() override;

    const std::string& Id() const;
    // The layout's `data` attribute, which means whatever the view wants.
    const std::string& Data() const;

    // An inactive element takes no room and its components are disabled.
    void SetActive(bool active);
    bool IsActive() const;
    // Whether a player could see it: it and its parents are active and none is transparent.
    bool IsShown() const;

    // These three hold for the element with all its children. At alpha 0 they keep their room and cost nothing.
    void SetAlpha(float alpha);
    float Alpha() const;
    void SetBlocksInput(bool blocks);
    bool BlocksInput() const;
    // What is not interactable swallows touches, and its buttons are greyed.
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    // The colour of a text, the tint of an image, the fill of anything else.
    virtual void SetColor(Color color);
    virtual Color GetColor() const;
    // Applies the attributes of one or more styles of the theme, or a single attribute, as a layout would.
    void SetStyle(std::string_view names);
    void Set(std::string_view attribute, std::string_view value);

    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(Vec2 size);
    // Settles the layout first if it has to.
    Vec2 Size();
    Rect ScreenRect();
    // Relative to the element's centre.
    Vec2 ScreenToLocal(Vec2 screenPoint);
    float ScreenPixelsPerUnit() const;

    // These move the element from where the layout put it, about its centre, and disturb no neighbour.
    void SetOffset(Vec2 offset);
    void CenterOnScreenPoint(Vec2 screenPoint);
    void SetScale(float scale);
    float Scale() const;
    // Degrees, counter-clockwise.
    void SetRotation(float degrees);
    float Rotation() const;

    void FadeTo(float alpha, float seconds);
    // Plays an animation of the theme from its start, in place of any other; its last pose stays until Stop.
    void Play(std::string_view animation);
    void Stop();
    bool IsPlaying() const;

    // Asking for these makes the element a touch target.
    PointerEvents& Pointer();

    Element* Parent() const;
    Canvas* GetCanvas() const;
    // In drawing order, inactive ones too.
    const std::vector<Element*>& Children() const;
    void SetParent(Element& parent);
    // An index past the end means last, which is drawn on top.
    void SetSiblingIndex(int index);
    int SiblingIndex() const;
    // The element leaves the interface at once; its node is destroyed at the end of the frame.
    void Remove();
    void RemoveChildren();

    // Looks at this element and below it, in its own file first; "card/price" is `price` inside `card`.
    template <class T = Element>
    T& Find(std::string_view id) {
        auto* widget = dynamic_cast<T*>(&FindOrThrow(id));
        if (!widget) ThrowWrongKind(id);
        return *widget;
    }
    Element* TryFind(std::string_view id);

    // The rest is how widgets, layout and drawing talk to each other.
    Box& GetBox() const { return *box; }
    virtual bool ApplyAttribute(std::string_view name, std::string_view value);
    // Where the children written in a layout go.
    virtual Element& ChildHost() { return *this; }
    virtual void OnBuilt() {}
    virtual Vec2 MeasureContent(Vec2 available);
    virtual void ArrangeContent();
    virtual void Paint(Painter& painter);
    void InvalidateLayout();
    void InvalidatePicture();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDoomed() override;
    void OnMovedInTree() override;

private:
    Element& FindOrThrow(std::string_view id);
    [[noreturn]] void ThrowWrongKind(std::string_view id) const;
    void SettleLayout();
    void GatherChildren();

    std::unique_ptr<Box> box;
};

}  // namespace engine::ui
