// Where the arsenal's windows send the player when a price cannot be paid.
#pragma once

#include "client/core/content/content_data_collection.h"
#include "client/core/content/content_enums.h"
#include "client/core/ui_framework/ui_window_id.h"

namespace Tavrin::Ostra::Client {

struct StoreItemContentDataDocument;

// The bank, at the tab of that currency; its back button returns to the caller.
void OpenBank(MoneyType currency, UIWindowId caller);
// At the tab of the currency of the item's first price.
void OpenBank(const StoreItemContentDataDocument& item, UIWindowId caller);

}  // namespace Tavrin::Ostra::Client
