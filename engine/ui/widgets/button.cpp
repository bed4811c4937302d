/*
 * Builds a button's label and icon on demand and routes attributes to them. `text` and `icon` make
 * their part at once, while styling attributes wait in the part until something else makes it. A
 * tap reaches the owner's ButtonClicked before the button's own Clicked.
 */
#include "engine/ui/widgets/button.h"

#include "engine/ui/interface.h"
#include "engine/ui/layout/blueprint.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace engine::ui {

void Button::Part::Set(std::string_view name, std::string_view value) {
    if (Made) {
        Made->Set(name, value);
    } else {
        Waiting.emplace_back(name, value);
    }
}

Element& Button::Make(Part& part, std::string_view tag) {
    if (part.Made) return *part.Made;
    part.Made = &BuildPlain(tag, *this);
    // Keeps the icon ahead of the label whichever is made first: the icon goes to 0, and the label
    // to 1 if there is an icon, otherwise to 0.
    part.Made->SetSiblingIndex(&part == &label && icon.Made ? 1 : 0);
    // Replays the waiting attributes in the order they came, so the last value for a name wins,
    // and leaves the list empty.
    for (const auto& [name, value] : std::exchange(part.Waiting, {})) part.Made->Set(name, value);
    return *part.Made;
}

Text& Button::Label() {
    return static_cast<Text&>(Make(label, "text"));
}

Image& Button::Icon() {
    return static_cast<Image&>(Make(icon, "icon"));
}

bool Button::ApplyAttribute(std::string_view name, std::string_view value) {
    constexpr size_t PrefixLength = std::string_view("text-").size();
    if (name == "text") {
        Label().Set(name, value);
    } else if (name == "icon") {
        Icon().Set("name", value);
    } else if (name == "text-size" || name == "text-color") {
        // "text-size" reaches the label as "size". "icon-" is as long as "text-", so one
        // PrefixLength serves both.
        label.Set(name.substr(PrefixLength), value);
    } else if (name == "icon-size" || name == "icon-color") {
        icon.Set(name.substr(PrefixLength), value);
    } else if (name == "bold" || name == "caps" || name == "wrap" || name == "text-align" || name == "text-shadow") {
        label.Set(name, value);
    } else {
        return Element::ApplyAttribute(name, value);
    }
    return true;
}

void Button::OnCreated() {
    Element::OnCreated();
    GetBox().IsButton = true;
    whileAlive += Pointer().Tapped.Subscribe([this] {
        GetBox().Owner->ButtonClicked.Emit();
        Clicked.Emit();
    });
}

}  // namespace engine::ui
