// The offers of the content. The only kind is the delayed booster: paid for, it also boosts the last battles.
#pragma once

#include <memory>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class IOfferPurchaser {
public:
    virtual ~IOfferPurchaser() = default;

    virtual Task<MetaUniversalResponse> Confirm() = 0;
    virtual Task<MetaUniversalResponse> Decline() = 0;
    virtual std::string GetPrice() const = 0;
};

struct OfferFactory {
    BankHardSystem* bankHardSystem = nullptr;
    MetaSystem* metaSystem = nullptr;
    UserProgressSystem* userProgressSystem = nullptr;

    // Throws for a kind that has none.
    std::shared_ptr<IOfferPurchaser> GetPurchaser(const OfferContentDataDocument& offerContent) const;
};

class OfferSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    Task<MetaUniversalResponse> Confirm(const OfferContentDataDocument& offer) {
        return offerFactory.GetPurchaser(offer)->Confirm();
    }
    Task<MetaUniversalResponse> Decline(const OfferContentDataDocument& offer) {
        return offerFactory.GetPurchaser(offer)->Decline();
    }
    std::string GetPrice(const OfferContentDataDocument& offer) const {
        return offerFactory.GetPurchaser(offer)->GetPrice();
    }

private:
    OfferFactory offerFactory;
};

}  // namespace Tavrin::Ostra::Client
