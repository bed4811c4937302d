// Where the arsenal's windows send the player: the bank when a price cannot be paid, the season's store for the skins
// that the season gives.
#pragma once

#include <functional>

#include "client/core/ui_framework/ui_window_id.h"
#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

struct StoreItemContentDataDocument;

// The bank, at the tab of that currency; its back button returns to the caller.
void OpenBank(MoneyType currency, UIWindowId caller);
// At the tab of the currency of the item's first price.
void OpenBank(const StoreItemContentDataDocument& item, UIWindowId caller);

// The season's store lives above the arsenal in the client's order, so the app hands in the way there.
void SetSeasonStoreRoute(std::function<void(UIWindowId caller)> route);
// The season's store, whose back button returns to the caller; nothing before the app has handed in the route.
void OpenSeasonStore(UIWindowId caller);

}  // namespace Tavrin::Ostra::Client
