// The content of money and selling: currencies, products, everything on sale, chests, boosters and offers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

// Describes one currency. MoneyContentDataCollection indexes these documents by `moneyType`, so
// that field, and not the document's id, is what GetMoneyByType() matches.
struct MoneyContentDataDocument : ContentDataDocument {
    MoneyType moneyType{};
    std::string iconResourceId;
    std::string iconResourceId_tier2;
    DERIVED_RECORD_FIELDS(ContentDataDocument, moneyType, iconResourceId, iconResourceId_tier2)
};

// What a key of a `Products` map stands for.
struct StoreProductContentDataDocument : ContentDataDocument {
    StoreProductType type{};
    std::string link;  // a document of the list that `type` names
    // The text that a `Products` map uses as its key, and the one that
    // StoreProductContentDataCollection is indexed by. Changing it in one document breaks the link
    // from the maps that still use the old text.
    std::string productKey;
    DERIVED_RECORD_FIELDS(ContentDataDocument, type, link, productKey)
};

// Sold for the game's currencies.
struct StoreItemContentDataDocument : ContentDataDocument {
    std::string nameCode;
    std::string productAmountCode;
    std::string productAmountTitleCode;
    std::string priceCode;
    std::string oldPriceCode;
    std::string pictureResourceId;
    // What the buyer receives; `prices` is what is paid for it. Both are maps in the content and
    // can hold more than one entry.
    Products products;
    Prices prices;
    // Decides which list of StoreItemContentDataCollection the item goes into. The lists are built
    // once, in the constructor, so a later change here would not move the item.
    StoreItemCategory category{};
    // A number to sort by, not a position: gaps and equal values are possible. The lists by
    // category keep document order, so whoever shows them has to sort by this.
    int sortingOrder = 0;
    // Off unless the content turns it on. The flag does not remove the item from the collection or
    // from its category's list, so code that offers items for sale has to test it.
    bool enabled = false;
    DERIVED_RECORD_FIELDS(ContentDataDocument, nameCode, productAmountCode, productAmountTitleCode, priceCode,
                          oldPriceCode, pictureResourceId, products, prices, category, sortingOrder, enabled)
};

// Sold for real money.
struct BankItemContentDataDocument : ContentDataDocument {
    std::string nameCode;
    std::string productAmountCode;
    std::string productAmountTitleCode;
    std::string pictureResourceId;
    // What the buyer receives. There is no price beside it, unlike in
    // StoreItemContentDataDocument: the document has just the name under which the platform store
    // knows the product.
    Products products;
    std::string bundle_id;  // the product's name in the platform store
    BankItemType bankItemType{};
    StoreItemCategory category{};
    int sortingOrder = 0;
    bool enabled = false;
    DERIVED_RECORD_FIELDS(ContentDataDocument, nameCode, productAmountCode, productAmountTitleCode, pictureResourceId,
                          products, bundle_id, bankItemType, category, sortingOrder, enabled)
};

// Lists products without any price, so it says what is given and nothing about what is paid.
struct AdvertItemContentDataDocument : ContentDataDocument {
    Products products;
    DERIVED_RECORD_FIELDS(ContentDataDocument, products)
};

// Sold for the tokens of a battle season.
struct BattleStoreItemContentDataDocument : ContentDataDocument {
    std::string priceCode;
    std::string pictureResourceId;
    Products products;
    // With the sign stored this way, a purchase is an addition to the balance: 120 tokens and a
    // price of -50 leave 70. Code that shows the price or compares it with a balance has to turn
    // the sign round first.
    int price = 0;  // negative
    int sortingOrder = 0;
    bool enabled = false;
    DERIVED_RECORD_FIELDS(ContentDataDocument, priceCode, pictureResourceId, products, price, sortingOrder, enabled)
};

struct ConsumableContentDataDocument : ContentDataDocument {
    // The key that GetConsumableByType() searches by. The link below is text, to be looked up
    // separately.
    ConsumableType consumableType{};
    std::string storeItemLink;
    std::string iconResourceId;
    DERIVED_RECORD_FIELDS(ContentDataDocument, consumableType, storeItemLink, iconResourceId)
};

struct BoosterContentDataDocument : ContentDataDocument {
    std::int64_t duration = 0;
    // As factors, 1 leaves an amount unchanged and 1.5 turns 100 into 150. The default of 0 is not
    // neutral: multiplying by it gives nothing, so content has to state both factors.
    float xpMultiplier = 0;
    float silverMultiplier = 0;
    std::string pictureResourceId;
    std::string bankItemLink;
    DERIVED_RECORD_FIELDS(ContentDataDocument, duration, xpMultiplier, silverMultiplier, pictureResourceId,
                          bankItemLink)
};

// One possible content of a chest position: a product, the bounds of its amount and its weight
// among the variants. Equal bounds leave one possible amount, so 5 and 5 mean exactly 5. The
// weights are plain integers, and no fixed total is required of them here.
struct ChestVariant {
    std::string productId;
    int minAmount = 0;
    int maxAmount = 0;
    int weight = 0;
    RECORD_FIELDS(productId, minAmount, maxAmount, weight)
};

// A chest gives one variant of each position.
struct ChestPosition {
    std::vector<ChestVariant> variants;
    RECORD_FIELDS(variants)
};

struct ChestContentDataDocument : ContentDataDocument {
    // The number of positions sets how many variants the chest gives: two positions with three and
    // four variants give two, not seven.
    std::vector<ChestPosition> positions;
    DERIVED_RECORD_FIELDS(ContentDataDocument, positions)
};

struct ContractContentDataDocument : ContentDataDocument {
    std::string headerCode;
    std::string startAmountCode;
    std::string dailyAmountCode;
    std::string totalAmountCode;
    std::string pictureResourceId;
    std::string rewardPictureResourceId;
    std::string dailyAmountRewardCode;
    // The amounts and the number of days are kept apart from the texts that present them. No total
    // is stored as a number; `totalAmountCode` is a text code.
    int startAmount = 0;
    int dailyAmount = 0;
    int daysDuration = 0;
    std::string bankItemLink;
    DERIVED_RECORD_FIELDS(ContentDataDocument, headerCode, startAmountCode, dailyAmountCode, totalAmountCode,
                          pictureResourceId, rewardPictureResourceId, dailyAmountRewardCode, startAmount, dailyAmount,
                          daysDuration, bankItemLink)
};

struct OfferContentDataDocument : ContentDataDocument {
    OfferType type{};
    std::string link;
    std::string pictureResourceId;
    std::string hitCode;
    std::string headerCode;
    std::string messageCode;
    DERIVED_RECORD_FIELDS(ContentDataDocument, type, link, pictureResourceId, hitCode, headerCode, messageCode)
};

// An offer whose `type` is text and not an OfferType, so the compiler cannot catch a misspelt
// value, and comparisons depend on the exact case. The type decides which of the two links
// applies.
struct CustomOfferContentDataDocument : ContentDataDocument {
    std::string type;  // "HardOffer" is sold through bankItemLink, "SoftOffer" through storeItemLink
    std::string bankItemLink;
    std::string storeItemLink;
    std::string headerCode;
    std::string discountCode;
    std::string iconResourceId;
    std::string posterResourceId;
    // Conditions are pairs of texts and are not interpreted here. Those for taking and those for
    // assigning the offer are separate maps, so a condition needed for both has to be in both.
    engine::OrderedMap<std::string, std::string> takeConditions;
    engine::OrderedMap<std::string, std::string> assignConditions;
    Products products;
    int sortingOrder = 0;
    DERIVED_RECORD_FIELDS(ContentDataDocument, type, bankItemLink, storeItemLink, headerCode, discountCode,
                          iconResourceId, posterResourceId, takeConditions, assignConditions, products, sortingOrder)
};

// Finds currencies by type through an index made in the constructor. The returned pointers lead
// into the collection's own documents: the caller does not own them and must not use them after
// the collection is gone.
class MoneyContentDataCollection final : public ContentDataCollection<MoneyContentDataDocument> {
public:
    explicit MoneyContentDataCollection(std::vector<MoneyContentDataDocument> list);

    // Null when there is none.
    const MoneyContentDataDocument* GetMoneyByType(MoneyType type) const;

private:
    std::map<MoneyType, const MoneyContentDataDocument*> map;
};

class StoreProductContentDataCollection final : public ContentDataCollection<StoreProductContentDataDocument> {
public:
    explicit StoreProductContentDataCollection(std::vector<StoreProductContentDataDocument> list);

    // Null when there is none.
    const StoreProductContentDataDocument* GetParameterByType(const std::string& productKey) const;

private:
    // Keyed by a copy of the product key, while the values point at the documents that the base
    // class keeps. Another object's table cannot be reused here, since its pointers lead into that
    // object's documents.
    std::map<std::string, const StoreProductContentDataDocument*> productKeyMap;
};

class BankItemContentDataCollection final : public ContentDataCollection<BankItemContentDataDocument> {
public:
    explicit BankItemContentDataCollection(std::vector<BankItemContentDataDocument> list);

    // Null when there is none.
    const BankItemContentDataDocument* GetBankItemByBundleId(const std::string& bundleId) const;

private:
    // Leads from the platform store's product name to the item, which is the search needed when
    // just that name is known. It is not the document's id.
    std::map<std::string, const BankItemContentDataDocument*> bankBundleIdMap;
};

class ConsumableContentDataCollection final : public ContentDataCollection<ConsumableContentDataDocument> {
public:
    explicit ConsumableContentDataCollection(std::vector<ConsumableContentDataDocument> list);

    // Null when there is none.
    const ConsumableContentDataDocument* GetConsumableByType(ConsumableType type) const;

private:
    std::map<ConsumableType, const ConsumableContentDataDocument*> consumableTypeMap;
};

// Groups items by category, where the other indexed lists in this header lead from a key to a
// single document. Many items may share a category, so a search gives a list of pointers to
// documents that stay owned by the collection.
class StoreItemContentDataCollection final : public ContentDataCollection<StoreItemContentDataDocument> {
public:
    explicit StoreItemContentDataCollection(std::vector<StoreItemContentDataDocument> list);

    // Disabled items included.
    DocumentList GetStoreItemsForCategory(StoreItemCategory category) const;

private:
    std::map<StoreItemCategory, DocumentList> storeItemMap;
};

using AdvertItemContentDataCollection = ContentDataCollection<AdvertItemContentDataDocument>;
using BattleStoreItemContentDataCollection = ContentDataCollection<BattleStoreItemContentDataDocument>;
using BoosterContentDataCollection = ContentDataCollection<BoosterContentDataDocument>;
using ChestContentDataCollection = ContentDataCollection<ChestContentDataDocument>;
using ContractContentDataCollection = ContentDataCollection<ContractContentDataDocument>;
using OfferContentDataCollection = ContentDataCollection<OfferContentDataDocument>;
using CustomOfferContentDataCollection = ContentDataCollection<CustomOfferContentDataDocument>;

}  // namespace Tavrin::Ostra::Client
