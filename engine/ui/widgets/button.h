// A button. It darkens under a finger and greys while it is not interactable.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // A style describes both parts, though a button may never get one of them.
    struct Part {
        Element* Made = nullptr;
        std::vector<std::pair<std::string, std::string>> Waiting;

        void Set(std::string_view name, std::string_view value);
    };

    Element& Make(Part& part, std::string_view tag);

    Part label;
    Part icon;
};

}  // namespace engine::ui
