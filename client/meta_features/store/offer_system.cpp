/*
 * Turns an offer's content into a purchaser that takes the payment and tells the meta server
 * whether the offer was accepted. Init gathers the systems in offerFactory, and GetPurchaser hands
 * a copy of them to each purchaser. Confirm pays through BankHardSystem before it answers the
 * server, while Decline answers without a payment.
 */
#include "client/meta_features/store/offer_system.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(OfferSystem);

namespace {

class DelayedBoosterPurchaser final : public IOfferPurchaser,
                                      public std::enable_shared_from_this<DelayedBoosterPurchaser> {
public:
    DelayedBoosterPurchaser(OfferFactory systems, BoosterContentDataDocument boosterContent)
        : systems(systems), boosterContent(std::move(boosterContent)) {}

    Task<MetaUniversalResponse> Confirm() override {
        // With false the purchase also waits for the server's confirmation, so success here means
        // more than the store's word.
        const MetaRewardResponse purchase = co_await systems.bankHardSystem->PurchaseHardItem(BankItem(), false);
        // After a failed purchase the server gets no answer about the booster, and the purchase's
        // error is passed on to the caller.
        const MetaUniversalResponse result = co_await (purchase.Success() ? Answer(true) : Refuse(purchase.error));
        // Awaited after success and failure alike, so the caller gets the result once level-ups
        // are settled.
        co_await systems.userProgressSystem->SettleLevelUps();
        co_return result;
    }

    Task<MetaUniversalResponse> Decline() override { return Answer(false); }
    std::string GetPrice() const override { return systems.bankHardSystem->GetBankItemPrice(BankItem()); }

private:
    const BankItemContentDataDocument& BankItem() const {
        return GetContent<BankItemContentDataCollection>().GetValue(boosterContent.bankItemLink);
    }
    Task<MetaUniversalResponse> Answer(bool accepted) const {
        return systems.metaSystem->ConfirmDelayedBooster(boosterContent._id, accepted);
    }

    // Both members are copies, so a purchaser may outlive the factory and the content reference it
    // was made from; the systems behind the pointers must still exist.
    OfferFactory systems;
    BoosterContentDataDocument boosterContent;
};

}  // namespace

std::shared_ptr<IOfferPurchaser> OfferFactory::GetPurchaser(const OfferContentDataDocument& offerContent) const {
    // Other types end in Fail before the link is looked up, since it is read as a booster's id.
    if (offerContent.type != OfferType::DelayedBooster)
        Fail(fmt::format("Purchaser for {} not found.", EnumName(offerContent.type)));
    return std::make_shared<DelayedBoosterPurchaser>(
        *this, GetContent<BoosterContentDataCollection>().GetValue(offerContent.link));
}

void OfferSystem::Init(IGameSystemLocator& locator) {
    offerFactory = {&locator.GetSystem<BankHardSystem>(), &locator.GetSystem<MetaSystem>(),
                    &locator.GetSystem<UserProgressSystem>()};
}

}  // namespace Tavrin::Ostra::Client
