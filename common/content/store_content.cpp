/*
 * Builds the lookup tables of the store's lists in the constructors and answers searches from
 * them. A list is first moved into the base class, and the table is then made from the documents
 * kept there, so the order of base and member matters. The tables hold pointers into those
 * documents, which must therefore stay where they are for as long as the collection is in use.
 */
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

MoneyContentDataCollection::MoneyContentDataCollection(std::vector<MoneyContentDataDocument> list)
    : ContentDataCollection(std::move(list)), map(IndexBy(&MoneyContentDataDocument::moneyType, "moneyType")) {}

const MoneyContentDataDocument* MoneyContentDataCollection::GetMoneyByType(MoneyType type) const {
    return FindIn(map, type);
}

StoreProductContentDataCollection::StoreProductContentDataCollection(std::vector<StoreProductContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      productKeyMap(IndexBy(&StoreProductContentDataDocument::productKey, "productKey")) {}

// The search is by the text of the product key; the document's `type` plays no part in it.
const StoreProductContentDataDocument* StoreProductContentDataCollection::GetParameterByType(
    const std::string& productKey) const {
    return FindIn(productKeyMap, productKey);
}

BankItemContentDataCollection::BankItemContentDataCollection(std::vector<BankItemContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      bankBundleIdMap(IndexBy(&BankItemContentDataDocument::bundle_id, "bundle_id")) {}

const BankItemContentDataDocument* BankItemContentDataCollection::GetBankItemByBundleId(
    const std::string& bundleId) const {
    return FindIn(bankBundleIdMap, bundleId);
}

ConsumableContentDataCollection::ConsumableContentDataCollection(std::vector<ConsumableContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      consumableTypeMap(IndexBy(&ConsumableContentDataDocument::consumableType, "consumableType")) {}

const ConsumableContentDataDocument* ConsumableContentDataCollection::GetConsumableByType(ConsumableType type) const {
    return FindIn(consumableTypeMap, type);
}

StoreItemContentDataCollection::StoreItemContentDataCollection(std::vector<StoreItemContentDataDocument> list)
    : ContentDataCollection(std::move(list)) {
    // The first item of a category creates its list, and later ones are appended in document
    // order: items A, B and C of categories 1, 2 and 1 give A, C for 1 and B for 2. `sortingOrder`
    // is not applied here.
    for (const StoreItemContentDataDocument& item : documents) storeItemMap[item.category].push_back(&item);
}

StoreItemContentDataCollection::DocumentList StoreItemContentDataCollection::GetStoreItemsForCategory(
    StoreItemCategory category) const {
    return FindIn(storeItemMap, category);
}

}  // namespace Tavrin::Ostra::Client
