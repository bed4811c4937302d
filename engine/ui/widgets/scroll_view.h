// A window onto content that is longer than it, dragged along one axis and gliding on when let go.
#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

// Whether the content can be pulled past its ends, to spring back.
enum class ScrollMovement { Elastic, Clamped };

class ScrollView final : public Element {
public:
    // The row, column or grid that holds the items.
    Element& Content() const { return *content; }
    bool IsHorizontal() const { return horizontal; }

    // How far it has been scrolled from its start (the left or the top), in units.
    float Position() const { return position; }
    void SetPosition(float units);
    // The greatest position; 0 when the content fits.
    float Range();

    // Units a second, towards the end.
    float Velocity() const { return velocity; }
    void SetVelocity(float unitsPerSecond);
    void StopMovement() { SetVelocity(0); }

    ScrollMovement Movement = ScrollMovement::Elastic;
    // The content's new size, raised once the layout has settled.
    Subject<Vec2> ContentResized;
    // The new position, whenever it moves.
    Subject<float> PositionChanged;
    // A finger has taken hold of it.
    Subject<> DragStarted;

    void Hold();
    void DragBy(Vec2 screenDelta);
    void LetGo();
    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    Element& ChildHost() override { return *content; }
    Vec2 MeasureContent(Vec2 available) override;
    void ArrangeContent() override;

protected:
    void OnCreated() override;

private:
    float Overshoot();
    void MoveTo(float units);
    void KeepMoving();
    void Step();
    void Glide(float seconds);

    Element* content = nullptr;
    bool horizontal = false;
    bool held = false;
    float position = 0;
    float positionLastFrame = 0;
    float velocity = 0;
    Vec2 contentSize{};
    Subscription motion;
    Subscription resizeNotice;
};

}  // namespace engine::ui
