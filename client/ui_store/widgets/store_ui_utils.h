// The store's own shortcuts for the routines that windows share: the bank for a store item's currency, and the
// confirmation of a consumable's purchase.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class UIWindowModelAsync;

namespace SimpleUIUtils {

// Opens the bank at the tab of the store item's first price, going back to `sourceWindow`.
void OpenBank(IGameSystemLocator& locator, UIWindowId sourceWindow, const std::string& storeItemLink);
// Asks whether to buy the consumable's store item; the caller's model stays busy while the purchase runs.
void ConfirmPurchaseConsumable(ConsumableType consumableType, UIWindowModelAsync& callerModel, UIWindowId callerWindow,
                               IGameSystemLocator& locator);

}  // namespace SimpleUIUtils

}  // namespace Tavrin::Ostra::Client
