// The windows of this folder, which the lobby, the HUD and the front door open; one line registers each.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UISharedWindows();

}  // namespace Tavrin::Ostra::Client
