/*
 * Indexes the child toggles by the number in their data; a click or a call of Toggle turns the
 * matching one on and the others off.
 */
#include "client/ui_shared/settings/ui_settings_typed_toggle_controller.h"

#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

UISettingsTypedToggleController::UISettingsTypedToggleController() {
    for (ui::Element* child : Root().Children()) {
        auto& toggle = dynamic_cast<ui::Toggle&>(*child);
        const int index = ParseNumber<int>(toggle.Data()).value();
        toggles[index] = &toggle;
        whileAlive += toggle.Clicked.Subscribe([this, index] { Toggle(index); });
    }
}

void UISettingsTypedToggleController::Toggle(int index) {
    for (const auto& [each, toggle] : toggles) toggle->IsOn.Set(each == index);
    // Emits only on a change; `current` starts at 0, so a first Toggle(0) is silent.
    if (std::exchange(current, index) != index) Changed.Emit(index);
}

}  // namespace Tavrin::Ostra::Client
