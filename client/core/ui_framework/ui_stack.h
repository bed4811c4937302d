// The usual way to open a window: it remembers the last model of each window, so that it can be gone back to.
#pragma once

#include <map>
#include <memory>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_id.h"

namespace Tavrin::Ostra::Client {

class UIWindowModelBase;

class UIStack final : public IGameSystem, public ActiveInstance<UIStack> {
public:
    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }
    void Deinit() override;

    void OpenWindow(UIWindowId windowId, std::shared_ptr<UIWindowModelBase> pushedModel);
    // False if the window was never opened through the stack.
    bool BackTo(UIWindowId windowId);

private:
    std::map<UIWindowId, std::shared_ptr<UIWindowModelBase>> contexts;
};

}  // namespace Tavrin::Ostra::Client
