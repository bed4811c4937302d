/*
 * Lays out elements in two passes: Measure finds the size an element wants in a given room, and
 * Arrange gives it its final size and lets it place its children. Both go down the tree through
 * the element's own MeasureContent and ArrangeContent. Lines and grids are worked out by the same
 * function in either pass, so the size a parent asks for and the places it hands out rest on the
 * same sums. Slot sizes include margins, while the sizes and positions written to a box do not.
 */
#include "engine/ui/layout/arrange.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine::ui {
namespace {

using Kind = Length::Kind;

constexpr size_t RememberedMeasurements = 6;

// A child and the space it is given, margins included.
struct Slot {
    Element* Child;
    Vec2 Size{0};

    const Placement& Place() const { return Child->GetBox().Place; }
};

struct Line {
    std::vector<Slot> Slots;
    // What the children need, which is less than they get when one fills.
    Vec2 Needed{0};
};

Vec2 Limited(Vec2 size, const Placement& place) {
    // Min is applied last, so it wins over a smaller Max.
    return glm::max(glm::min(size, place.Max), place.Min);
}

Vec2 Inside(Vec2 size, const Edges& edges) {
    // Never negative, and an unlimited room stays unlimited.
    return glm::max(size - edges.Sum(), Vec2(0));
}

Vec2 MeasureWithMargin(Element& child, Vec2 room) {
    const Edges& margin = child.GetBox().Place.Margin;
    // In a room of 100 with margins of 10 on both sides, a child is measured in 80; if it wants
    // 50, the answer is 70.
    return Measure(child, Inside(room, margin)) + margin.Sum();
}

float ShareOf(Alignment alignment) {
    // Stretch and Between count as the start here; their callers deal with the rest.
    return alignment == Alignment::Center ? 0.5F : alignment == Alignment::End ? 1 : 0;
}

std::vector<Slot> ChildrenInFlow(const Box& parent) {
    std::vector<Slot> slots;
    for (Element* child : parent.Children) {
        if (child->IsActive() && !child->GetBox().Place.Anchor) slots.push_back({child});
    }
    return slots;
}

float Gaps(const Flow& flow, size_t count) {
    // The test also keeps an unsigned count of 0 from wrapping round.
    return count > 1 ? flow.Gap * static_cast<float>(count - 1) : 0;
}

// Takes what is missing from the children whose size is their content's, the largest first.
void Squeeze(std::vector<Slot>& slots, int along, float missing) {
    std::vector<Slot*> soft;
    float total = 0;
    for (Slot& slot : slots) {
        // In a column, a child gives up height only if it yields.
        if (slot.Place().Lengths[along].Rule != Kind::Content || (along == 1 && !slot.Place().Yields)) continue;
        soft.push_back(&slot);
        total += slot.Size[along];
    }
    // Going from the smallest up, each child may keep at most an even share of what is left, and
    // what it does not use goes to the larger ones. Lengths of 50, 100 and 200 with 100 missing
    // leave 250: the first keeps 50, the second 100, and the last is cut to 100. A child held up
    // by its Min leaves less for those after it.
    std::ranges::sort(soft, {}, [along](const Slot* slot) { return slot->Size[along]; });
    float left = std::max(total - missing, 0.0F);
    for (size_t i = 0; i < soft.size(); ++i) {
        float& length = soft[i]->Size[along];
        length = std::max(std::min(length, left / static_cast<float>(soft.size() - i)), soft[i]->Place().Min[along]);
        left = std::max(left - length, 0.0F);
    }
}

Line LayLine(const Box& parent, Vec2 room) {
    const int along = parent.Layout.Kind == Arrangement::Row ? 0 : 1;
    const int across = 1 - along;
    Line line{ChildrenInFlow(parent)};

    float taken = Gaps(parent.Layout, line.Slots.size());
    float weights = 0;
    float neededPerWeight = 0;
    for (Slot& slot : line.Slots) {
        slot.Size = MeasureWithMargin(*slot.Child, room);
        const Length& length = slot.Place().Lengths[along];
        if (length.Rule == Kind::Fill) {
            weights += length.Value;
            // The greediest child sets the length of one weight. Weights 1 and 2 that need 100 and
            // 120 give 100 per weight, so 300 in all, enough for both.
            neededPerWeight = std::max(neededPerWeight, slot.Size[along] / length.Value);
        } else {
            taken += slot.Size[along];
        }
    }
    // `taken` keeps the sum from before the squeeze, so no spare room is left for children that
    // fill.
    if (taken > room[along]) Squeeze(line.Slots, along, taken - room[along]);

    // An unlimited room has no spare to divide, so children that fill get what they need instead.
    const float spare = std::isinf(room[along]) ? neededPerWeight * weights : std::max(room[along] - taken, 0.0F);
    line.Needed[along] = std::min(taken + neededPerWeight * weights, room[along]);
    for (Slot& slot : line.Slots) {
        const Placement& place = slot.Place();
        if (place.Lengths[along].Rule == Kind::Fill) {
            // A spare of 300 over weights 1 and 2 gives 100 and 200. What a Max cuts off is not
            // handed to the others.
            const float share = spare * place.Lengths[along].Value / weights;
            slot.Size[along] = Limited(Inside(Vec2(share), place.Margin), place)[along] + place.Margin.Sum()[along];
        }
        // Text that wraps is taller in a narrower slot.
        if (along == 0) slot.Size.y = MeasureWithMargin(*slot.Child, {slot.Size.x, room.y}).y;
        line.Needed[across] = std::max(line.Needed[across], slot.Size[across]);
    }
    return line;
}

void Put(const Slot& slot, Vec2 corner) {
    const Placement& place = slot.Place();
    slot.Child->GetBox().Position = corner + place.Margin.TopLeft;
    Arrange(*slot.Child, Inside(slot.Size, place.Margin));
}

float Stretched(const Slot& slot, int axis, float room) {
    return Limited(Inside(Vec2(room), slot.Place().Margin), slot.Place())[axis] + slot.Place().Margin.Sum()[axis];
}

void ArrangeLine(const Box& parent, Vec2 corner, Vec2 room) {
    const Flow& flow = parent.Layout;
    const int along = flow.Kind == Arrangement::Row ? 0 : 1;
    const int across = 1 - along;
    const Alignment alignment = flow.Across.value_or(along == 0 ? Alignment::Center : Alignment::Stretch);
    Line line = LayLine(parent, room);

    // This can be negative when the children do not fit; a centred line then sticks out equally at
    // both ends.
    float spare = room[along] - Gaps(flow, line.Slots.size());
    for (const Slot& slot : line.Slots) spare -= slot.Size[along];
    float gap = flow.Gap;
    if (flow.Along == Alignment::Between && line.Slots.size() > 1) {
        // Three slots of 60 with gaps of 10 in a room of 300 leave 100 spare, so each gap grows by
        // 50 to 60.
        gap += std::max(spare, 0.0F) / static_cast<float>(line.Slots.size() - 1);
    }

    float cursor = spare * ShareOf(flow.Along);
    for (Slot& slot : line.Slots) {
        const Kind rule = slot.Place().Lengths[across].Rule;
        if (rule == Kind::Fill || (rule == Kind::Content && alignment == Alignment::Stretch)) {
            slot.Size[across] = Stretched(slot, across, room[across]);
        }
        // What is too stiff to stretch sits in the middle, unless the layout says otherwise.
        Vec2 at;
        at[along] = cursor;
        at[across] = (room[across] - slot.Size[across]) * (alignment == Alignment::Stretch ? 0.5F : ShareOf(alignment));
        Put(slot, corner + at);
        cursor += slot.Size[along] + gap;
    }
}

struct Grid {
    std::vector<Slot> Slots;
    Vec2 Cell{0};
    int Columns = 1;
    Vec2 Needed{0};
};

// All cells are alike. They share the width when the columns are counted, and otherwise as many fit as can.
Grid LayGrid(const Box& parent, Vec2 room) {
    const Flow& flow = parent.Layout;
    Grid grid{ChildrenInFlow(parent)};
    // Besides needing no room, an empty grid would give the clamp below an upper bound of 0, under
    // its lower bound of 1.
    if (grid.Slots.empty()) return grid;

    const auto counted = static_cast<float>(flow.Columns);
    // Three columns with gaps of 10 in a room of 320 get 330 / 3 - 10 = 100 each.
    const float widest = flow.Columns > 0 ? (room.x + flow.Gap) / counted - flow.Gap : room.x;
    bool fills = false;
    for (Slot& slot : grid.Slots) {
        slot.Size = MeasureWithMargin(*slot.Child, {widest, Unlimited});
        grid.Cell = glm::max(grid.Cell, slot.Size);
        fills |= slot.Place().Lengths[0].Rule != Kind::Fixed;
    }
    // If every child has a fixed width, the cell stays as wide as the widest of them.
    if (fills && flow.Columns > 0 && std::isfinite(widest)) grid.Cell.x = widest;

    const auto count = static_cast<float>(grid.Slots.size());
    // Each column takes a cell and a gap, except that the last needs no gap, hence the one added
    // to the room. The 0.01 keeps a rounding error from losing a column that just fits. An
    // unlimited room puts all children in one row.
    const float fitting = std::floor((room.x + flow.Gap + 0.01F) / std::max(grid.Cell.x + flow.Gap, 1.0F));
    const float columns = flow.Columns > 0 ? counted : std::clamp(fitting, 1.0F, count);
    grid.Columns = static_cast<int>(columns);
    // Seven children in three columns take three rows.
    grid.Needed = Vec2(columns, std::ceil(count / columns)) * (grid.Cell + flow.Gap) - flow.Gap;
    return grid;
}

void ArrangeGrid(const Box& parent, Vec2 corner, Vec2 room) {
    const Flow& flow = parent.Layout;
    Grid grid = LayGrid(parent, room);
    corner += (room - grid.Needed) * Vec2(ShareOf(flow.Along), ShareOf(flow.Across.value_or(Alignment::Start)));
    int index = 0;
    for (Slot& slot : grid.Slots) {
        for (const int axis : {0, 1}) {
            if (slot.Place().Lengths[axis].Rule != Kind::Fixed)
                slot.Size[axis] = Stretched(slot, axis, grid.Cell[axis]);
        }
        const Vec2 cell(index % grid.Columns, index / grid.Columns);
        // A child smaller than its cell, fixed or held by its Max, sits in the middle of it.
        Put(slot, corner + cell * (grid.Cell + flow.Gap) + (grid.Cell - slot.Size) * 0.5F);
        ++index;
    }
}

void ArrangeAnchored(Element& child, Vec2 corner, Vec2 room) {
    Slot slot{&child, MeasureWithMargin(child, room)};
    const Placement& place = slot.Place();
    for (const int axis : {0, 1}) {
        if (place.Lengths[axis].Rule == Kind::Fill) slot.Size[axis] = Stretched(slot, axis, room[axis]);
    }
    const Vec2 anchor = place.Anchor.value_or(Vec2(0.5F));
    // The inset leads away from the edge at 1 as well as at 0: in a room 200 wide, a child of 50
    // anchored at 1 with an inset of 8 starts at 142 and ends at 192. Anchored in the middle, it
    // moves towards greater x but lesser y.
    const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 0 ? 1 : -1);
    Put(slot, corner + (room - slot.Size) * anchor + place.Inset * inwards);
}

}  // namespace

Vec2 Measure(Element& element, Vec2 room) {
    Box& box = element.GetBox();
    // A remembered size is returned without a look at Dirty, so a change to the element must also
    // empty Measurements, or the old size comes back.
    const auto known = std::ranges::find(box.Measurements, room, &Box::Measurement::Room);
    if (known != box.Measurements.end()) return known->Size;

    Vec2 size = room;
    glm::bvec2 settled(false);
    for (const int axis : {0, 1}) {
        const Length& length = box.Place.Lengths[axis];
        // A share of an unlimited room means nothing, so it falls back to the content's size, as
        // Fill does here.
        settled[axis] = length.Rule == Kind::Fixed || (length.Rule == Kind::Share && std::isfinite(room[axis]));
        if (settled[axis]) size[axis] = length.Rule == Kind::Fixed ? length.Value : length.Value * room[axis];
    }
    size = Limited(size, box.Place);
    if (!glm::all(settled)) {
        const Vec2 content = element.MeasureContent(Inside(size, box.Layout.Padding)) + box.Layout.Padding.Sum();
        // Takes the settled axes from `size` and the others from the content: a fixed width of 200
        // around content of 120 by 30 gives 200 by 30.
        size = Limited(glm::mix(content, size, settled), box.Place);
    }

    if (box.Measurements.size() == RememberedMeasurements) box.Measurements.clear();
    box.Measurements.push_back({room, size});
    return size;
}

void Arrange(Element& element, Vec2 size) {
    Box& box = element.GetBox();
    // This stops the descent, so a change deep in the tree is reached from above only if the boxes
    // over it are dirty too. An element that merely moved has had its position set by Put already.
    if (!box.Dirty && box.Size == size) return;
    box.Dirty = false;
    // Set before the content is arranged, because ArrangeChildren reads the room from it.
    box.Size = size;
    element.ArrangeContent();
}

Vec2 MeasureChildren(const Box& parent, Vec2 room) {
    if (parent.Layout.Kind == Arrangement::Grid) return LayGrid(parent, room).Needed;
    if (parent.Layout.Kind != Arrangement::Stack) return LayLine(parent, room).Needed;

    // Anchored children are ornaments that may stick out; they give a panel its size only if it has nothing else.
    Vec2 plain(0);
    Vec2 anchored(0);
    for (Element* child : parent.Children) {
        if (!child->IsActive()) continue;
        Vec2& needed = child->GetBox().Place.Anchor ? anchored : plain;
        // Stacked children lie over one another, so the largest on each axis counts: 100 by 20 and
        // 40 by 60 need 100 by 60.
        needed = glm::max(needed, MeasureWithMargin(*child, room));
    }
    return plain == Vec2(0) ? anchored : plain;
}

void ArrangeChildren(const Box& parent) {
    const Arrangement kind = parent.Layout.Kind;
    const Vec2 corner = parent.Layout.Padding.TopLeft;
    const Vec2 room = Inside(parent.Size, parent.Layout.Padding);
    if (kind == Arrangement::Grid) {
        ArrangeGrid(parent, corner, room);
    } else if (kind != Arrangement::Stack) {
        ArrangeLine(parent, corner, room);
    }
    for (Element* child : parent.Children) {
        if (!child->IsActive()) continue;
        if (kind == Arrangement::Stack) {
            ArrangeAnchored(*child, corner, room);
        } else if (child->GetBox().Place.Anchor) {
            // Beside a line or in a grid, an anchored child is placed against the whole box,
            // padding included; in a stack every child stays within the padding.
            ArrangeAnchored(*child, Vec2(0), parent.Size);
        }
    }
}

}  // namespace engine::ui
