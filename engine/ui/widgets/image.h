// An icon or a picture; without one, a bar, disc or ring. Any of them can be drawn in part, as a gauge.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/element.h"

namespace engine::ui {

// The side from which a gauge fills; Radial goes clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

// How a sprite meets a box of another shape.
enum class ImageFit { Contain, Cover, Stretch };

class Image final : public Element {
public:
    // An asset without its extension, as "icons/gold" or "pictures/items/chest". Empty or missing draws nothing.
    void SetSprite(std::string_view path);
    const std::string& Sprite() const { return sprite; }

    // Limited to 0..1; not a number counts as 0.
    void SetFill(float amount);
    float Fill() const { return fill; }

    void SetColor(Color value) override;
    Color GetColor() const override;

    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    void Paint(Painter& painter) override;

private:
    std::string sprite;
    Color tint{1, 1, 1, 1};
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    ImageFit fit = ImageFit::Contain;
    float slice = 0;
    bool isShape = false;
};

}  // namespace engine::ui
