/*
 * Opens the bank at a currency's tab, and the season's store through a route handed in at run
 * time. SetSeasonStoreRoute and OpenSeasonStore share that route, so the first has to run before
 * the second has an effect.
 */
#include "client/ui_store/arsenal/arsenal_routes.h"

#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

namespace {

// A function-local static is made on first use, so the route can be set from any start-up code.
std::function<void(UIWindowId)>& SeasonStoreRoute() {
    static std::function<void(UIWindowId)> route;
    return route;
}

}  // namespace

void OpenBank(MoneyType currency, UIWindowId caller) {
    UIStack::Instance().Open<UIBankWindow>(SimpleUIUtils::GetBankCategory(currency), caller);
}

// Only the first price counts; an item without prices goes to gold.
void OpenBank(const StoreItemContentDataDocument& item, UIWindowId caller) {
    // Silver goes to the silver tab, anything else to gold.
    const bool silver = !item.prices.empty() && item.prices.begin()->first == MoneyType::Silver;
    OpenBank(silver ? MoneyType::Silver : MoneyType::Gold, caller);
}

void SetSeasonStoreRoute(std::function<void(UIWindowId caller)> route) {
    SeasonStoreRoute() = std::move(route);
}

void OpenSeasonStore(UIWindowId caller) {
    // Calling an empty std::function would throw, hence the test.
    if (const auto& route = SeasonStoreRoute()) route(caller);
}

}  // namespace Tavrin::Ostra::Client
