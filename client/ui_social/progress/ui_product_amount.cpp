/*
 * Writes a product amount as a figure with thousands separated, followed by the symbol of its
 * product when there is one. The product is looked up by key, and its type decides which content
 * collection its link is resolved in.
 */
#include "client/ui_social/progress/ui_product_amount.h"

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "common/content/store_content.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

namespace {

std::string ProductSymbol(const StoreProductContentDataDocument& product) {
    if (product.type == StoreProductType::Money) {
        const auto* money = GetContent<MoneyContentDataCollection>().TryGetValue(product.link);
        return money ? SimpleUIUtils::GetCurrencySymbol(money->moneyType) : std::string();
    }
    if (product.type == StoreProductType::Consumable) {
        const auto* consumable = GetContent<ConsumableContentDataCollection>().TryGetValue(product.link);
        // The sprite name is the lower-cased enum name. A link that resolves to nothing gives an
        // empty symbol, not an error.
        return consumable ? Format("<sprite name={0}>", ToLower(EnumName(consumable->consumableType))) : std::string();
    }
    return {};
}

}  // namespace

std::optional<std::string> ProductAmountText(const std::string& productKey, std::int64_t amount) {
    const StoreProductContentDataDocument* product =
        GetContent<StoreProductContentDataCollection>().GetParameterByType(productKey);
    // No value means an unknown product, which lets the caller choose its own fallback.
    if (!product) return std::nullopt;
    return SimpleUIUtils::SeparateThousands(amount) + ProductSymbol(*product);
}

}  // namespace Tavrin::Ostra::Client
