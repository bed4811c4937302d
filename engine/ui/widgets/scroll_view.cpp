/*
 * Moves one content element behind a clipping window by changing its offset along one axis. Hold,
 * DragBy and LetGo carry the finger's movement; Step runs every frame while there is motion,
 * measuring speed during a hold and calling Glide after it. Position changes only in MoveTo, which
 * keeps the offset and PositionChanged in line with it.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/reactive/timers.h"
#include "engine/ui/layout/arrange.h"
#include "engine/ui/layout/attributes.h"
#include "engine/ui/layout/blueprint.h"

namespace engine::ui {
namespace {

// The share of its speed that a glide keeps after a second.
constexpr float SpeedKept = 0.135F;
// In units a second. The decay alone never reaches 0, so without this limit the frame subscription
// would not end.
constexpr float RestingSpeed = 1;
constexpr float SpringTime = 0.1F;
// How much of a pull past the end the content follows.
constexpr float Stretchiness = 0.35F;
// The weight of the newest speed, per second: at 60 frames a second each frame blends in 20 / 60,
// a third, which evens out a jerky finger.
constexpr float SpeedSmoothing = 20;

// These describe how the items are laid out, so they go to the content and not to the window.
constexpr std::array ContentAttributes{"layout", "gap", "padding", "align", "justify", "columns"};

}  // namespace

void ScrollView::OnCreated() {
    Element::OnCreated();
    GetBox().Clips = GetBox().IsTarget = GetBox().Place.Yields = true;
    content = &BuildPlain("column", *this);
}

bool ScrollView::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "clamped") {
        Movement = ReadFlag(value) ? ScrollMovement::Clamped : ScrollMovement::Elastic;
    } else if (std::ranges::find(ContentAttributes, name) != ContentAttributes.end()) {
        content->Set(name, value);
        // Anything but a row, grids included, scrolls vertically.
        horizontal = content->GetBox().Layout.Kind == Arrangement::Row;
    } else {
        return Element::ApplyAttribute(name, value);
    }
    return true;
}

Vec2 ScrollView::MeasureContent(Vec2 available) {
    // The scrolled axis is measured without limit to get the content's full length; the window
    // itself still asks for no more than is available.
    return glm::min(Measure(*content, horizontal ? Vec2(Unlimited, available.y) : Vec2(available.x, Unlimited)),
                    available);
}

void ScrollView::ArrangeContent() {
    const int axis = horizontal ? 0 : 1;
    Vec2 size = GetBox().Size;
    Vec2 room = size;
    room[axis] = Unlimited;
    Vec2 needed = Measure(*content, room);
    // Content shorter than the window is stretched to fill it, which makes Range 0.
    size[axis] = std::max(size[axis], needed[axis]);
    Arrange(*content, size);

    // Picks per axis: the scrolled one keeps the full length needed, the other is capped at the
    // window's size.
    needed = glm::mix(needed, glm::min(needed, size), glm::bvec2(!horizontal, horizontal));
    if (std::exchange(contentSize, needed) != needed) {
        // Waits a frame and then sends contentSize as it stands at that moment.
        resizeNotice = FrameTimer(1).Subscribe([this] { ContentResized.Emit(contentSize); });
    }
    // The content may have become too short for where it is scrolled to.
    if (position > size[axis] - GetBox().Size[axis]) KeepMoving();
}

float ScrollView::Range() {
    return std::max((content->Size() - Size())[horizontal ? 0 : 1], 0.0F);
}

void ScrollView::SetPosition(float units) {
    MoveTo(std::clamp(units, 0.0F, Range()));
}

void ScrollView::SetVelocity(float unitsPerSecond) {
    velocity = unitsPerSecond;
    if (velocity != 0) KeepMoving();
}

void ScrollView::Hold() {
    held = true;
    velocity = 0;
    positionLastFrame = position;
    KeepMoving();
    DragStarted.Emit();
}

void ScrollView::DragBy(Vec2 screenDelta) {
    // Pixels become units, and dragging left or up raises the position: -30 pixels across at 2
    // pixels per unit is a step of 15.
    const float step = (horizontal ? -screenDelta.x : screenDelta.y) / ScreenPixelsPerUnit();
    if (Movement == ScrollMovement::Clamped || !held) {
        SetPosition(position + step);
    } else {
        // The product is positive only when the pull leads further out. There a step of 10 moves
        // 3.5, while a pull back towards the content counts in full.
        MoveTo(position + step * (Overshoot() * step > 0 ? Stretchiness : 1));
    }
}

void ScrollView::LetGo() {
    // Velocity and the frame subscription are left alone, so the next Step glides on at the speed
    // measured during the hold.
    held = false;
}

float ScrollView::Overshoot() {
    // Negative before the start, positive past the end. With a Range of 300, position -20 gives
    // -20 and 340 gives 40.
    return position - std::clamp(position, 0.0F, Range());
}

void ScrollView::MoveTo(float units) {
    if (std::exchange(position, units) == units) return;
    content->SetOffset(horizontal ? Vec2(-position, 0) : Vec2(0, position));
    PositionChanged.Emit(position);
}

void ScrollView::KeepMoving() {
    if (!motion.IsActive()) motion = EveryFrame(Phase::Late).Subscribe([this] { Step(); });
}

void ScrollView::Step() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    if (held) {
        velocity =
            Lerp(velocity, (position - std::exchange(positionLastFrame, position)) / seconds, seconds * SpeedSmoothing);
        return;
    }
    Glide(seconds);
    if (velocity == 0 && Overshoot() == 0) motion.Dispose();
}

void ScrollView::Glide(float seconds) {
    const float overshoot = Overshoot();
    const float end = position - overshoot;
    // Within half a unit of the end the branch below snaps to it, so the spring does not creep on.
    if (overshoot != 0 && Movement == ScrollMovement::Elastic && std::abs(overshoot) > 0.5F) {
        MoveTo(SmoothDamp(position, end, velocity, SpringTime, seconds));
    } else if (overshoot != 0) {
        velocity = 0;
        SetPosition(position);
    } else {
        // The power makes the decay independent of frame rate: half a second keeps about 0.37 of
        // the speed, however many frames it took.
        velocity *= std::pow(SpeedKept, seconds);
        if (std::abs(velocity) < RestingSpeed) velocity = 0;
        const float next = position + velocity * seconds;
        // An elastic glide may run past the end, and the next Step springs it back.
        const float allowed = Movement == ScrollMovement::Clamped ? std::clamp(next, 0.0F, Range()) : next;
        if (allowed != next) velocity = 0;
        MoveTo(allowed);
    }
}

}  // namespace engine::ui
