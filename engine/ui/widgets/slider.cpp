/*
 * Turns a finger's place on the track into a number between min and max, and shows that number as
 * a fill and a knob offset. A finger only sets Value, whose subscription redraws, so values set
 * from code are shown in the same way. The parts are null until OnBuilt, hence the checks on knob.
 */
#include "engine/ui/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/attributes.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets/image.h"

namespace engine::ui {

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    if (knob) ShowValue();
}

bool Slider::ApplyAttribute(std::string_view name, std::string_view value) {
    float* const number = name == "min" ? &min : name == "max" ? &max : name == "step" ? &step : nullptr;
    if (!number) return Element::ApplyAttribute(name, value);
    *number = ReadNumber(value);
    return true;
}

void Slider::OnBuilt() {
    Element& parts = Template("parts/slider").Create(*this);
    filled = &parts.Find<Image>("filled");
    knob = &parts.Find("knob");
    whileAlive += Value.Subscribe([this] { ShowValue(); });
    whileAlive += Merge(Pointer().Pressed, Pointer().Dragged).Subscribe([this](const PointerEvent& finger) {
        MoveTo(finger.Position);
    });
}

void Slider::ArrangeContent() {
    Element::ArrangeContent();
    // The knob's offset depends on the track's width, so it is worked out again after each layout.
    if (knob) ShowValue();
}

void Slider::MoveTo(Vec2 screenPoint) {
    const float x = filled->ScreenToLocal(screenPoint).x;
    const float width = filled->GetBox().Size.x;
    // Local x counts from the centre. On a track 200 wide, x = 50 is 150 from the left edge, a
    // share of 0.75.
    const float value = Lerp(min, max, Share(x + width / 2, width));
    // Steps count from min, and rounding may pass max: for 0 to 10 in steps of 4, a value of 10
    // rounds to 12 and is cut to 10. A step of 0 leaves the value as it is.
    Value.Set(step > 0 ? std::min(min + std::round((value - min) / step) * step, max) : value);
}

void Slider::ShowValue() {
    const float share = InverseLerp(min, max, Value.Get());
    filled->SetFill(share);
    knob->SetOffset({(share - 0.5F) * filled->GetBox().Size.x, 0});
}

}  // namespace engine::ui
