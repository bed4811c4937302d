// A button. It darkens under a finger and greys while it is not interactable.
#pragma once

#include <string_view>

#include "engine/ui/element.h"

namespace engine::ui {

class Image;
class Text;

class Button : public Element {
public:
    // For controls that act on the press, see Pointer().
    Subject<> Clicked;

    // Made on first use, unless the layout's `text` or `icon` attribute has made them.
    Text& Label();
    Image& Icon();

    bool ApplyAttribute(std::string_view name, std::string_view value) override;

protected:
    void OnCreated() override;

private:
    Text* label = nullptr;
    Image* icon = nullptr;
    Subscription taps;
};

}  // namespace engine::ui
