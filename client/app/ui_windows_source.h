// The game's windows: the sets of the folders that hold windows. A window is registered in its own folder's set.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIWindows();

}  // namespace Tavrin::Ostra::Client
