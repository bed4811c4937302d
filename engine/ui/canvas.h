// The root of a tree of elements. It covers the screen and is drawn above the canvases of lower order.
#pragma once

#include <string>

#include "engine/ui/element.h"

namespace engine::ui {

// The size that layouts are written for.
inline constexpr Vec2 ReferenceSize{1280, 720};

class Canvas final : public Element {
public:
    void SetOrder(int value);
    int Order() const { return order; }
    // As many as keep all of the reference size in view.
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
    std::string layerName;
};

}  // namespace engine::ui
