// A row of toggles of which one is on. Each toggle's `data` is the number of the setting that it stands for.
#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets/toggle.h"

namespace Tavrin::Ostra::Client {

class UISettingsTypedToggleController final : public ui::View {
public:
    UISettingsTypedToggleController();

    // A number that no toggle stands for turns them all off.
    void Toggle(int index);
    int CurrentToggleIndex() const { return current; }

    Subject<int> Changed;

private:
    std::map<int, ui::Toggle*> toggles;
    int current = 0;
};

}  // namespace Tavrin::Ostra::Client
