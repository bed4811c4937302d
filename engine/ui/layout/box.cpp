/*
 * Finds where an element lies on the screen by composing frames from the root down, and maps
 * screen points back into it.
 */
#include "engine/ui/layout/box.h"

#include <cmath>

#include "engine/render/gpu/screen.h"

namespace engine::ui {
namespace {

constexpr float PressedScale = 0.96F;

Frame FrameOf(const Element& element, float pixelsPerUnit) {
    const Frame outer = element.Parent() ? FrameOf(*element.Parent(), pixelsPerUnit) : Frame{};
    return outer.Child(element.GetBox(), pixelsPerUnit);
}

}  // namespace

// Dividing by the squared length undoes the scale: with Right {2, 0}, a point 10 pixels to the
// right is 20 / 4 = 5 in. A frame scaled to nothing has no inverse; -1 lies outside it, so
// Contains says no.
Vec2 Frame::ToLocal(Vec2 screen) const {
    const float scaleSquared = glm::dot(Right, Right);
    if (scaleSquared == 0) return Vec2(-1);
    const Vec2 away = screen - Origin;
    return Vec2(glm::dot(away, Right), glm::dot(away, Vec2(-Right.y, Right.x))) / scaleSquared;
}

Rect Frame::Bounds() const {
    const Vec2 center = ToScreen(Size * 0.5F);
    const Vec2 reach = (glm::abs(Turn({Size.x, 0})) + glm::abs(Turn({0, Size.y}))) * 0.5F;
    return {center - reach, center + reach};
}

Frame Frame::Child(const Box& child, float pixelsPerUnit) const {
    // Poses count y upwards but layout counts it downwards, hence the flip.
    const Vec2 offset = (child.Set.Offset + child.Animated.Offset) * Vec2(1, -1);
    const Vec2 corner = glm::floor((child.Position + offset) * pixelsPerUnit + 0.5F);
    Frame frame{ToScreen(corner), Right, glm::floor(child.Size * pixelsPerUnit + 0.5F)};

    const bool sunk = child.IsButton && child.FingersDown > 0 && child.Look.Fill.A > 0 && child.Look.Radius > 0;
    const float scale = child.Set.Scale * child.Animated.Scale * (sunk ? PressedScale : 1);
    const float angle = (child.Set.Rotation + child.Animated.Rotation) * Deg2Rad;
    if (scale == 1 && angle == 0) return frame;

    const Vec2 center = frame.ToScreen(frame.Size * 0.5F);
    // A positive angle turns anticlockwise on the screen: 90 degrees points Right at {0, -1},
    // which is up. The origin then moves so that the centre stays put.
    frame.Right = Turn(Vec2(std::cos(angle), -std::sin(angle)) * scale);
    frame.Origin = center - frame.Turn(frame.Size * 0.5F);
    return frame;
}

Frame FrameOf(const Element& element) {
    return FrameOf(element, element.ScreenPixelsPerUnit());
}

Vec2 FlipY(Vec2 screenPoint) {
    return {screenPoint.x, Screen::Size().y - screenPoint.y};
}

}  // namespace engine::ui
