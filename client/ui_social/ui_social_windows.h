// The social windows: a window of this folder is registered here, with one line.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UISocialWindows();

}  // namespace Tavrin::Ostra::Client
