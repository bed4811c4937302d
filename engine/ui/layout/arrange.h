// Works out the size and place of every element. Only what has changed since the last time is visited.
#pragma once

#include "engine/ui/layout/box.h"

namespace engine::ui {

// The size an element wants when it has this much room, margins aside.
Vec2 Measure(Element& element, Vec2 room);
// Gives an element its size and arranges what is in it.
void Arrange(Element& element, Vec2 size);

Vec2 MeasureChildren(const Box& parent, Vec2 room);
void ArrangeChildren(const Box& parent);

}  // namespace engine::ui
