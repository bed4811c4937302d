// A knob that is dragged along a track to pick a number.
#pragma once

#include "engine/reactive/observable_value.h"
#include "engine/ui/element.h"

namespace engine::ui {

class Image;

class Slider final : public Element {
public:
    ObservableValue<float> Value{0};

    void SetRange(float lowest, float highest);

    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    void OnBuilt() override;
    void ArrangeContent() override;

private:
    void MoveTo(Vec2 screenPoint);
    void ShowValue();

    float min = 0;
    float max = 1;
    float step = 0;
    Image* filled = nullptr;
    Element* knob = nullptr;
};

}  // namespace engine::ui
