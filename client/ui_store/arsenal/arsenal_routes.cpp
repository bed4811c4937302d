#include "client/ui_store/arsenal/arsenal_routes.h"

#include "client/core/content/store_content.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

void OpenBank(MoneyType currency, UIWindowId caller) {
    // TEMPORARY until the bank lands.
    (void)caller;
    UISystem::Instance().ShowNotification(EnumName(SimpleUIUtils::GetBankCategory(currency)), true);
}

void OpenBank(const StoreItemContentDataDocument& item, UIWindowId caller) {
    OpenBank(item.prices.empty() ? MoneyType::Gold : item.prices.begin()->first, caller);
}

}  // namespace Tavrin::Ostra::Client
