// The one list of the game's windows and their layouts.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIWindows();

}  // namespace Tavrin::Ostra::Client
