// Whether touches stop at an element. Each change, like each change of an element's children, is counted, so that
// hit-testing may remember which branches hold no target at all.
class TargetFlag {
public:
    static std::uint64_t Changes() { return changes; }
    static void CountChange() { ++changes; }

    operator bool() const { return value; }  // NOLINT(google-explicit-constructor): reads as the flag it is.
    TargetFlag& operator=(bool target) {
        if (std::exchange(value, target) != target) CountChange();
        return *this;
    }

private:
    static inline std::uint64_t changes = 1;
    bool value = false;
};

// All that the interface knows of one element: what its layout asks for, and where it ended up.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/element.h"

namespace engine::ui {

class Interface;
struct Blueprint;
struct Painted;

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr Color Transparent{0, 0, 0, 0};

struct Length {
    enum class Kind { Content, Fixed, Share, Fill };
    Kind Rule = Kind::Content;
    float Value = 0;

    bool operator==(const Length&) const = default;
};

struct Edges {
    Vec2 TopLeft{0};
    Vec2 BottomRight{0};

    Vec2 Sum() const { return TopLeft + BottomRight; }
};

enum class Arrangement { Stack, Row, Column, Grid };
enum class Alignment { Start, Center, End, Stretch, Between };

// What an element asks of its parent. Layout counts y downwards.
struct Placement {
    std::array<Length, 2> Lengths;
    Vec2 Min{0};
    Vec2 Max{Unlimited};
    std::optional<Vec2> Anchor;
    Vec2 Inset{0};
    Edges Margin;
    // Gives up height when its column runs short.
    bool Yields = false;
};

// How an element arranges its children.
struct Flow {
    Arrangement Kind = Arrangement::Stack;
    std::optional<Alignment> Across;
    Alignment Along = Alignment::Start;
    float Gap = 0;
    int Columns = 0;
    Edges Padding;
};

struct PanelLook {
    Color Fill = Transparent;
    std::optional<Color> FillTo;
    bool ShadesAcross = false;
    Color Border = Transparent;
    float BorderWidth = 2;
    float Radius = 0;
    float Shadow = 0;
};

struct Pose {
    Vec2 Offset{0};
    float Scale = 1;
    float Rotation = 0;
    float Alpha = 1;
};

// Takes an element's own pixels, counted right and down from its top left corner, to the screen's, counted likewise.
struct Frame {
    Vec2 Origin{0};
    Vec2 Right{1, 0};
    Vec2 Size{0};

    Vec2 Turn(Vec2 v) const { return Right * v.x + Vec2(-Right.y, Right.x) * v.y; }
    Vec2 ToScreen(Vec2 local) const { return Origin + Turn(local); }
    Vec2 ToLocal(Vec2 screen) const;
    bool Contains(Vec2 screen) const { return Rect{Vec2(0), Size}.Contains(ToLocal(screen)); }
    Rect Bounds() const;
    // Corners fall on whole pixels unless something is scaled or turned, which keeps edges and text crisp.
    Frame Child(const Box& child, float pixelsPerUnit) const;
};

struct Box {
    Interface* Owner = nullptr;
    Element* Parent = nullptr;
    std::vector<Element*> Children;

    std::shared_ptr<const Blueprint> Source;
    std::string Id;
    std::string Data;
    std::vector<std::shared_ptr<const Blueprint>> Templates;
    // The state of the enclosing toggle in which it shows.
    std::optional<bool> When;

    Placement Place;
    Flow Layout;
    PanelLook Look;
    bool Clips = false;

    Pose Set;
    Pose Animated;
    std::string AutoPlay;
    Subscription Playing;
    Subscription Fading;

    std::unique_ptr<PointerEvents> Pointer;
    TargetFlag IsTarget;
    bool IsButton = false;
    bool BlocksInput = true;
    bool Interactable = true;
    int FingersDown = 0;

    struct Measurement {
        Vec2 Room;
        Vec2 Size;
    };
    std::vector<Measurement> Measurements;
    bool Dirty = true;
    // What it drew of itself when last painted, drawn again while nothing about it has changed since.
    std::unique_ptr<Painted> Kept;
    bool PictureChanged = true;
    Vec2 Position{0};
    // Whether it or anything beneath it is a target, as of a count of TargetFlag's changes.
    mutable bool HoldsTargets = true;
    mutable std::uint64_t TargetsCountedAt = 0;
    Vec2 Size{0};

    float Opacity() const { return Set.Alpha * Animated.Alpha; }
};

Frame FrameOf(const Element& element);
// Turns a screen point whose y counts up into one whose y counts down, and back.
Vec2 FlipY(Vec2 screenPoint);

}  // namespace engine::ui
