/*
 * Keeps a canvas in its owner's list from creation until it is doomed, and lays its tree out over
 * the screen measured in layout units.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/gpu/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/arrange.h"
#include "engine/ui/layout/attributes.h"

namespace engine::ui {

void Canvas::SetOrder(int value) {
    // The new order is stored before the sort, which an unchanged value skips.
    if (std::exchange(order, value) != value) GetBox().Owner->SortCanvases();
}

float Canvas::PixelsPerUnit() const {
    // At least one pixel a side keeps the scale above zero, as Settle divides by it.
    const Vec2 scale = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    // A 2560 by 1080 screen gives min(2, 1.5) = 1.5, so Settle arranges about 1707 by 720 units.
    return std::min(scale.x, scale.y);
}

void Canvas::Settle() {
    Arrange(*this, Screen::Size() / PixelsPerUnit());
}

bool Canvas::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "layer") {
        layerName = value;
    } else if (name == "order") {
        SetOrder(RoundToInt(ReadNumber(value)));
    } else {
        return Element::ApplyAttribute(name, value);
    }
    return true;
}

// A canvas is never part of the element that its node may hang under.
void Canvas::OnCreated() {
    GetBox().Owner->Add(*this);
}

void Canvas::OnDoomed() {
    GetBox().Owner->Remove(*this);
}

}  // namespace engine::ui
