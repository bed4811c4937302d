/*
 * Turns a store item or a consumable into the window to open for it. The bank's tab follows from
 * the item's prices; the confirmation gets its text, products and prices from content, along with
 * a callback. When that callback runs, a coroutine buys through `ConsumableSystem`.
 */
#include "client/ui_store/widgets/store_ui_utils.h"

#include <memory>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_purchase_windows.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client::SimpleUIUtils {
namespace {

// Runs on after the dialog has closed; the caller's model is kept until it ends.
Task<> BuyConsumable(std::shared_ptr<UIWindowModelAsync> callerModel, ConsumableSystem* consumables,
                     ConsumableType consumableType) {
    // Lives in the coroutine's frame, so it is held across the wait below and released when the
    // coroutine ends.
    const auto busy = callerModel->Busy();
    // An empty reply is passed over without a message.
    if (const auto reply = co_await consumables->BuyConsumable(consumableType)) TellNotThrough(*reply);
}

std::string BodyTextOf(ConsumableType consumableType) {
    switch (consumableType) {
        case ConsumableType::Grenade:
            return Localize("window_arsenal_buy_grenade");
        case ConsumableType::Medkit:
            return Localize("window_arsenal_buy_medkit");
        case ConsumableType::Armor:
            return Localize("window_arsenal_buy_armor");
        // Any other type gives an empty body text; the dialog still opens.
        default:
            return {};
    }
}

}  // namespace

void OpenBank(IGameSystemLocator& /*locator*/, UIWindowId sourceWindow, const std::string& storeItemLink) {
    const Prices& prices = GetContent<StoreItemContentDataCollection>().GetValue(storeItemLink).prices;
    // Only the first price counts: silver first opens the silver tab, while any other currency, or
    // no price at all, opens gold.
    const bool silver = !prices.empty() && prices.begin()->first == MoneyType::Silver;
    UIStack::Instance().Open<UIBankWindow>(silver ? StoreItemCategory::Silver : StoreItemCategory::Gold, sourceWindow);
}

void ConfirmPurchaseConsumable(ConsumableType consumableType, UIWindowModelAsync& callerModel, UIWindowId callerWindow,
                               IGameSystemLocator& locator) {
    const ConsumableContentDataDocument* consumable =
        GetContent<ConsumableContentDataCollection>().GetConsumableByType(consumableType);
    Expect(consumable != nullptr, "There is no consumable of that type.");
    const StoreItemContentDataDocument& storeItem =
        GetContent<StoreItemContentDataCollection>().GetValue(consumable->storeItemLink);
    // The model must already be owned by a `shared_ptr`, or `shared_from_this` throws.
    auto caller = std::static_pointer_cast<UIWindowModelAsync>(callerModel.shared_from_this());
    // Taken now, so that the callback need not capture the `locator` reference.
    auto* consumables = &locator.GetSystem<ConsumableSystem>();
    UIStack::Instance().Open<UIConfirmPurchaseWindow>(
        BodyTextOf(consumableType), UIItemModel::ListFrom(storeItem.products), storeItem.prices, callerWindow,
        [caller, consumables, consumableType] { BuyConsumable(caller, consumables, consumableType); });
}

}  // namespace Tavrin::Ostra::Client::SimpleUIUtils
