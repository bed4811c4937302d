#include "client/ui_shared/chests/ui_chest_info_window.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIChestInfoWindow);

}  // namespace Tavrin::Ostra::Client
