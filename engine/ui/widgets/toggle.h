// A button that flips a flag. Its parts marked when="on" or when="off" show only in that state.
#pragma once

#include "engine/reactive/observable_value.h"
#include "engine/ui/widgets/button.h"

namespace engine::ui {

class Toggle final : public Button {
public:
    ObservableValue<bool> IsOn{false};

    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    void OnBuilt() override;

private:
    // One of several choices: a tap never turns it off.
    bool isRadio = false;
};

}  // namespace engine::ui
