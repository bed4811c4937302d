// The windows whose opening the bench times: each opens one window with full content, as its control would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_id.h"

namespace Tavrin::Ostra::Client {

struct WindowOpening {
    std::string Name;
    UIWindowId Window;
    std::function<void()> Open;
    // Its content is asked of the server, so it is whole once the window has stopped waiting.
    bool ContentFromServer = false;
};

// Add a window here to have its opening counted in window_open_ms_max.
std::vector<WindowOpening> WindowOpenings(IGameSystemLocator& locator);

}  // namespace Tavrin::Ostra::Client
