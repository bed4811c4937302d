// One thing that the platform's store sells.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/record.h"

namespace sdk {

struct PelmoBankProduct {
    std::string Sku;
    std::string Price;             // As the store writes it for this player.
    std::int64_t PriceMicros = 0;  // Millionths of the currency unit.
    std::string Currency;
    RECORD_FIELDS(Sku, Price, PriceMicros, Currency)
};

}  // namespace sdk
