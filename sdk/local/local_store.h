// A store that sells what the local server lists, for no money.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "sdk/local/outside_records.h"
#include "sdk/pelmo.h"

namespace sdk {

class LocalStore final : public PelmoBank, public engine::TaskOwner {
public:
    bool Available = true;

    bool isBankAvailable() const override { return Available; }
    void loadProductsInfo(const ProductList& products) override { Load(products); }
    void addPayment(const std::string& sku, const std::string& /*type*/, const std::string& developerPayload) override {
        Sell(sku, developerPayload);
    }

private:
    engine::Task<> Load(ProductList wanted);
    engine::Task<> Sell(std::string sku, std::string developerPayload);

    std::vector<ListedProduct> shelf;
};

}  // namespace sdk
