/*
 * Switches a toggle's marked parts to match its flag, and changes the flag on a click. OnBuilt
 * ties the two together: a click sets IsOn, whose subscriber walks the parts again.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/ui/layout/attributes.h"
#include "engine/ui/view.h"

namespace engine::ui {
namespace {

// Returns whether there is any part that depends on the state.
bool ShowParts(const Element& parent, bool isOn) {
    bool any = false;
    for (Element* child : parent.Children()) {
        const std::optional<bool> when = child->GetBox().When;
        if (when) child->SetActive(*when == isOn);
        // The recursion stands left of the ||, which would otherwise skip it for a marked child
        // and leave the parts nested in that child in their old state.
        any |= ShowParts(*child, isOn) || when.has_value();
    }
    return any;
}

}  // namespace

bool Toggle::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "on") {
        IsOn.Set(ReadFlag(value));
    } else if (name == "radio") {
        isRadio = ReadFlag(value);
    } else {
        return Button::ApplyAttribute(name, value);
    }
    return true;
}

void Toggle::OnBuilt() {
    if (!ShowParts(*this, false)) Template("parts/switch").Create(*this);
    whileAlive += IsOn.Subscribe([this](bool isOn) { ShowParts(*this, isOn); });
    whileAlive += Clicked.Subscribe([this] { IsOn.Set(isRadio || !IsOn.Get()); });
}

}  // namespace engine::ui
