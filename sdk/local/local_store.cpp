/*
 * Loads the server's listing onto a shelf and sells from it. Load keeps only the products that the
 * game asked for; Sell looks a product up there and leaves the payment to the backend. Both tell
 * the delegate the result, if there is one by then.
 */
#include "sdk/local/local_store.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/device/device.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/outside_records.h"

namespace sdk {

using namespace engine;

PelmoBank& PelmoBank::getInstance() {
    return Loop::Service<LocalStore>();
}

Task<> LocalStore::Load(ProductList wanted) {
    const std::string_view locale = Loop::Service<Device>().Locale;
    // The part before the underscore is the language: "en_US" gives "en". Without an underscore
    // find returns npos and the whole locale is used.
    const StoreProductsRequest request{std::string(locale.substr(0, locale.find('_')))};
    const HttpResponse response = co_await Loop::Service<LocalBackend>().Post(StoreProductsPath, ToJson(request));
    // Emptied first, so that a failed or unreadable answer leaves no products instead of the
    // earlier listing.
    shelf.clear();
    if (response.IsOk()) Guarded([&] { shelf = FromJson<StoreProducts>(response.Body).products; });
    std::erase_if(shelf, [&](const ListedProduct& product) {
        return std::ranges::find(wanted, product.Sku, &ProductList::value_type::first) == wanted.end();
    });
    if (Delegate) Delegate->onBankProductsInfoLoaded({shelf.begin(), shelf.end()});
}

Task<> LocalStore::Sell(std::string sku, std::string developerPayload) {
    const auto found = std::ranges::find(shelf, sku, &PelmoBankProduct::Sku);
    ListedProduct listed;
    listed.Sku = sku;
    // A copy, because a Load that finishes during the payment replaces the shelf and would
    // invalidate the iterator.
    if (found != shelf.end()) listed = *found;
    // A product that the listing lacks is named by its id, as a store names what it cannot find.
    const std::string title = listed.Title.empty() ? sku : listed.Title;
    const Outcome outcome = co_await Loop::Service<LocalBackend>().Pay(sku, title, listed.Price, developerPayload);
    // Cuts the listing's title off, since the delegate takes the plain product.
    const PelmoBankProduct product = listed;
    if (!Delegate) co_return;
    if (outcome == Outcome::Succeeded) {
        Delegate->onBankPurchaseSuccess(product);
    } else {
        Delegate->onBankPurchaseFailed(product,
                                       outcome == Outcome::Cancelled ? PaymentCancelledByPlayer : "Payment failed");
    }
}

}  // namespace sdk
