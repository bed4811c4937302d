// The base of every view of the battle's HUD, which shows and hides them only through Toggle.
#pragma once

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class BattleHUDViewBase : public ui::View {
public:
    // Calls the hook every time, also when nothing changes.
    void Toggle(bool isActive);

protected:
    virtual void OnShown() {}
    virtual void OnHidden() {}
};

}  // namespace Tavrin::Ostra::Client
