// What the local store and video providers exchange with the local server, in the role of the outside services' own
// servers. A receipt is unique to one payment or view, so that a repeated report is credited once.
#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "sdk/pelmo_bank_product.h"

namespace sdk {

inline constexpr char StoreProductsPath[] = "/outside/store_products";
inline constexpr char PurchaseReportPath[] = "/outside/purchase";
inline constexpr char AdvertViewReportPath[] = "/outside/advert_view";

struct StoreProducts {
    std::vector<PelmoBankProduct> products;
    RECORD_FIELDS(products)
};

struct PurchaseReport {
    std::string receipt;
    std::string sku;
    std::string developerPayload;
    RECORD_FIELDS(receipt, sku, developerPayload)
};

struct AdvertViewReport {
    std::string receipt;
    std::string payload;
    RECORD_FIELDS(receipt, payload)
};

}  // namespace sdk
