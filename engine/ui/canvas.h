// The root of a tree of elements. It covers the screen and is drawn above the canvases of lower order.
#pragma once

#include <string>

#include "engine/ui/element.h"

namespace engine::ui {

// The size that layouts are written for.
inline constexpr Vec2 ReferenceSize{1280, 720};

// Which side of the screen is as long as the reference's. Whole picks the one that keeps all of it in view.
enum class Fit { Whole, Width, Height };

class Canvas final : public Element {
public:
    void SetOrder(int value);
    int Order() const { return order; }
    void SetFit(Fit value);
    float PixelsPerUnit() const;
    // The layout's `layer` attribute.
    const std::string& LayerName() const { return layerName; }

    // Lays out whatever has changed.
    void Settle();
    bool ApplyAttribute(std::string_view name, std::string_view value) override;

protected:
    void OnCreated() override;
    void OnDoomed() override;
    void OnMovedInTree() override {}

private:
    int order = 0;
    Fit fit = Fit::Whole;
    std::string layerName;
};

}  // namespace engine::ui
