// Sells bank items for real money, one at a time. The store takes the payment; the meta server decides what it earned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"
#include "sdk/pelmo.h"

namespace Tavrin::Ostra::Client {

class BankHardSystem final : public IGameSystem, private sdk::PelmoBankDelegate {
public:
    void Init(IGameSystemLocator& locator) override;
    void InitWhenPelmoUserIsReady();
    void LoadBankItems(const std::vector<BankItemContentDataDocument>& bankItems);

    // The enabled items that the store sells, in the store's order.
    std::vector<const BankItemContentDataDocument*> GetValidBankItems() const;
    std::string GetBankItemPrice(const BankItemContentDataDocument& bankItem) const;
    std::string GetBankItemCurrencyCode(const BankItemContentDataDocument& bankItem) const;
    // In millionths; -1 when the store does not sell it.
    std::int64_t GetBankItemCurrencyValue(const BankItemContentDataDocument& bankItem) const;

    // With ignoreServerLogic the payment alone is the success, and the caller asks for what it bought.
    Task<MetaRewardResponse> PurchaseHardItem(const BankItemContentDataDocument& bankItem, bool ignoreServerLogic);

    // A purchase that the game ended in the middle of is noted on the device. At the next start, before the user model
    // is loaded (which would take the goods in silence), the server is asked for what it brought; what did arrive is
    // kept here for the lobby to show.
    Task<> SettleInterruptedPurchase();
    struct Arrival {
        MetaRewardResponse Reply;
        MoneyMap MoneyBefore;  // As the purchase began, so that the reply's totals tell what it brought.
    };
    std::optional<Arrival> TakeArrivedWhileClosed() { return std::exchange(arrivedWhileClosed, {}); }

private:
    void onBankProductsInfoLoaded(const std::vector<sdk::PelmoBankProduct>& products) override;
    void onBankPurchaseSuccess(const sdk::PelmoBankProduct& product) override;
    void onBankPurchaseFailed(const sdk::PelmoBankProduct& product, const std::string& description) override;

    const sdk::PelmoBankProduct* FindProduct(const BankItemContentDataDocument& bankItem) const;
    Task<MetaRewardResponse> FinishPurchase(std::string bankItemId, bool ignoreServerLogic);

    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
    PersistenceSystem* persistence = nullptr;
    FacebookSystem* facebookSystem = nullptr;
    FirebaseSystem* firebaseSystem = nullptr;
    std::vector<sdk::PelmoBankProduct> bankProducts;
    // The store's verdict on the latest payment.
    CompletionSource<MetaRewardResponse> buyProductPromise;
    std::optional<Arrival> arrivedWhileClosed;
};

}  // namespace Tavrin::Ostra::Client
