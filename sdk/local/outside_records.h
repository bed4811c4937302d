// What the local store and video providers exchange with the local server, in the role of the outside services' own
// servers. A receipt is unique to one payment or view, so that a repeated report is credited once. Each report is
// signed with a secret that the service and the server share, as a store signs its receipts, so that no player can
// report a payment or a view that never happened.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "sdk/pelmo_bank_product.h"

namespace sdk {

inline constexpr char StoreProductsPath[] = "/outside/store_products";
inline constexpr char PurchaseReportPath[] = "/outside/purchase";
inline constexpr char AdvertViewReportPath[] = "/outside/advert_view";

// The store lists its products in the player's language, as a store shows its listing in the device's.
struct StoreProductsRequest {
    std::string language;  // As "en" or "ru"; a language that the listing lacks gets the English titles.
    RECORD_FIELDS(language)
};

// A product as the store's listing has it: with the title that its payment sheet names it by.
struct ListedProduct : PelmoBankProduct {
    std::string Title;
    DERIVED_RECORD_FIELDS(PelmoBankProduct, Title)
};

struct StoreProducts {
    std::vector<ListedProduct> products;
    RECORD_FIELDS(products)
};

struct PurchaseReport {
    std::string receipt;
    std::string sku;
    std::string developerPayload;
    std::string signature;
    RECORD_FIELDS(receipt, sku, developerPayload, signature)
};

struct AdvertViewReport {
    std::string receipt;
    std::string payload;
    std::string signature;
    RECORD_FIELDS(receipt, payload, signature)
};

// The local server keeps the secret in this file of its data folder, readable by its owner alone, and the stand-ins of
// this machine read it there unless the game's settings name one. A game started with a data folder of its own
// (another XDG_DATA_HOME, as a second player on the same machine is) still finds the server's, in the home folder.
struct LocalServerSettings {
    std::string OutsideSecret;
    RECORD_FIELDS(OutsideSecret)
};
std::filesystem::path LocalServerSettingsFile();
// Empty when neither the data folder nor the home folder has such a file with a secret in it.
std::string ReadLocalServerSecret();

// In hexadecimal, of every field but the signature. An empty secret signs nothing: the signature is then empty.
std::string Signature(std::string_view secret, const PurchaseReport& report);
std::string Signature(std::string_view secret, const AdvertViewReport& report);
// Compares in constant time; a report is never proven by an empty secret.
bool IsSigned(std::string_view secret, const PurchaseReport& report);
bool IsSigned(std::string_view secret, const AdvertViewReport& report);

}  // namespace sdk
