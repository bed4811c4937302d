// The offers that the server has picked for this user, sold for real money or for the game's currencies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class ICustomOfferPurchaser {
public:
    virtual ~ICustomOfferPurchaser() = default;

    virtual Task<MetaUniversalResponse> Confirm() = 0;
    virtual std::string GetPrice() const = 0;
    virtual std::string GetOldPrice() const = 0;
    virtual bool CanBuy() const = 0;
};

struct CustomOfferFactory {
    BankHardSystem* bankHardSystem = nullptr;
    MetaModel* metaModel = nullptr;
    MetaSystem* metaSystem = nullptr;
    PersistenceSystem* persistenceSystem = nullptr;

    // Throws for an unknown offer or kind.
    std::unique_ptr<ICustomOfferPurchaser> GetPurchaser(const std::string& customOfferId) const;
};

enum class CustomOfferState { Bought, CanBuy, CantBuy };

// One offer as it stood when the list was fetched.
struct CustomOfferModel {
    std::string ContentId;
    bool IsBought = false;
    std::int64_t ResetTime = 0;
    bool CanBuy = false;
    std::string Price;
    std::string OldPrice;
    Client::CustomOfferSystem* CustomOfferSystem = nullptr;

    const CustomOfferContentDataDocument& Content() const;
    CustomOfferState GetState() const;
};

class CustomOfferSystem final : public IGameSystem {
public:
    // The lobby shows the offers on its first check and every fifth after it.
    static constexpr int OfferModule = 5;
    int OfferCounter = 0;

    Subject<> CustomOfferBought;

    void Init(IGameSystemLocator& locator) override;

    // In the content's sorting order; empty when anything fails.
    Task<std::vector<CustomOfferModel>> GetCustomOfferList();
    Task<MetaUniversalResponse> Confirm(std::string customOfferId);
    std::string GetPrice(const std::string& customOfferId) const {
        return offerFactory.GetPurchaser(customOfferId)->GetPrice();
    }
    std::string GetOldPrice(const std::string& customOfferId) const {
        return offerFactory.GetPurchaser(customOfferId)->GetOldPrice();
    }
    bool CanBuy(const std::string& customOfferId) const { return offerFactory.GetPurchaser(customOfferId)->CanBuy(); }

private:
    CustomOfferFactory offerFactory;
};

}  // namespace Tavrin::Ostra::Client
