#include "client/ui_store/arsenal/arsenal_routes.h"

#include "client/core/content/store_content.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_store/bank/ui_bank_window.h"

namespace Tavrin::Ostra::Client {

void OpenBank(MoneyType currency, UIWindowId caller) {
    UIStack::Instance().Open<UIBankWindow>(SimpleUIUtils::GetBankCategory(currency), caller);
}

void OpenBank(const StoreItemContentDataDocument& item, UIWindowId caller) {
    // Silver goes to the silver tab, anything else to gold.
    const bool silver = !item.prices.empty() && item.prices.begin()->first == MoneyType::Silver;
    OpenBank(silver ? MoneyType::Silver : MoneyType::Gold, caller);
}

}  // namespace Tavrin::Ostra::Client
