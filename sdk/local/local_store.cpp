#include "sdk/local/local_store.h"

#include <algorithm>

#include "engine/data/json.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/outside_records.h"

namespace sdk {

using namespace engine;

PelmoBank& PelmoBank::getInstance() {
    return Loop::Service<LocalStore>();
}

Task<> LocalStore::Load(ProductList wanted) {
    const HttpResponse response = co_await Loop::Service<LocalBackend>().Post(StoreProductsPath, "{}");
    shelf.clear();
    if (response.IsOk()) Guarded([&] { shelf = FromJson<StoreProducts>(response.Body).products; });
    std::erase_if(shelf, [&](const PelmoBankProduct& product) {
        return std::ranges::find(wanted, product.Sku, &ProductList::value_type::first) == wanted.end();
    });
    if (Delegate) Delegate->onBankProductsInfoLoaded(shelf);
}

Task<> LocalStore::Sell(std::string sku, std::string developerPayload) {
    const auto found = std::ranges::find(shelf, sku, &PelmoBankProduct::Sku);
    const PelmoBankProduct product = found == shelf.end() ? PelmoBankProduct{sku, "", 0, ""} : *found;
    const Outcome outcome = co_await Loop::Service<LocalBackend>().Pay(sku, product.Price, developerPayload);
    if (!Delegate) co_return;
    if (outcome == Outcome::Succeeded) {
        Delegate->onBankPurchaseSuccess(product);
    } else {
        Delegate->onBankPurchaseFailed(product,
                                       outcome == Outcome::Cancelled ? PaymentCancelledByPlayer : "Payment failed");
    }
}

}  // namespace sdk
