#include "client/meta_features/store/custom_offer_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "common/content/settings_content.h"
#include "engine/ui/widgets/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(CustomOfferSystem);

namespace {

template <class Payment>
Task<MetaUniversalResponse> TakeOncePaid(Task<Payment> payment, MetaSystem* metaSystem, std::string offerId) {
    const Payment paid = co_await payment;
    co_return co_await (paid.Success() ? metaSystem->TakeCustomOfferReward(offerId) : Refuse(paid.error));
}

// Set while a payment for the offer may have reached the server without the offer being handed over.
constexpr char UnfinishedPaymentKey[] = "unfinishedOfferPayment_";
// The server's answer to taking an offer that is not paid for.
constexpr int NotPaidCode = 402;

// A payment that reached the server, whose offer was then not handed over (the game stopped between the two, or the
// taking failed), is not made again: the offer is asked for first, and only a refusal for want of payment leads to the
// store.
Task<MetaUniversalResponse> PayOnce(CustomOfferFactory systems, const BankItemContentDataDocument* bankItem,
                                    std::string offerId) {
    PersistenceSystem& persistence = *systems.persistenceSystem;
    const std::string unfinished = UnfinishedPaymentKey + offerId;
    if (persistence.GetData<bool>(unfinished)) {
        const MetaUniversalResponse taken = co_await systems.metaSystem->TakeCustomOfferReward(offerId);
        if (taken.Success()) persistence.RemoveData(unfinished);
        if (taken.code != NotPaidCode) co_return taken;
    }
    // On disk before the store is asked, as a game that stops in the middle would otherwise forget it.
    persistence.SetData(unfinished, true);
    if (!persistence.Flush()) co_return co_await Refuse("The payment could not be noted down, so none was made.");
    const MetaUniversalResponse taken =
        co_await TakeOncePaid(systems.bankHardSystem->PurchaseHardItem(*bankItem, true), systems.metaSystem, offerId);
    if (taken.Success()) persistence.RemoveData(unfinished);
    co_return taken;
}

class HardOfferPurchaser final : public ICustomOfferPurchaser {
public:
    HardOfferPurchaser(const CustomOfferFactory& systems, const CustomOfferContentDataDocument& offer)
        : systems(systems),
          offer(offer),
          bankItem(GetContent<BankItemContentDataCollection>().GetValue(offer.bankItemLink)) {}

    Task<MetaUniversalResponse> Confirm() override { return PayOnce(systems, &bankItem, offer._id); }
    // The store's texts are shown inside the offer's tagged text, so a tag in them is drawn as it stands.
    std::string GetPrice() const override { return engine::ui::EscapeTags(PriceTimes(1)); }
    std::string GetOldPrice() const override {
        return engine::ui::EscapeTags(PriceTimes(GetContent<MetaSettingsContentDataCollection>().OldPriceRatio()));
    }
    bool CanBuy() const override { return true; }

private:
    // Two decimals and no leading zero: ".99 USD".
    std::string PriceTimes(float ratio) const {
        const BankHardSystem& bank = *systems.bankHardSystem;
        const std::int64_t micros = bank.GetBankItemCurrencyValue(bankItem);
        if (micros < 0) return bank.GetBankItemPrice(bankItem);
        const std::string text =
            fmt::format("{:.2f} {}", static_cast<float>(micros) / 1e6F * ratio, bank.GetBankItemCurrencyCode(bankItem));
        return text.starts_with('0') ? text.substr(1) : text;
    }

    const CustomOfferFactory& systems;
    const CustomOfferContentDataDocument& offer;
    const BankItemContentDataDocument& bankItem;
};

class SoftOfferPurchaser final : public ICustomOfferPurchaser {
public:
    SoftOfferPurchaser(const CustomOfferFactory& systems, const CustomOfferContentDataDocument& offer)
        : systems(systems),
          offer(offer),
          storeItem(GetContent<StoreItemContentDataCollection>().GetValue(offer.storeItemLink)) {}

    Task<MetaUniversalResponse> Confirm() override {
        return TakeOncePaid(systems.metaSystem->SoftPurchase(storeItem._id), systems.metaSystem, offer._id);
    }
    std::string GetPrice() const override { return Localize(storeItem.priceCode); }
    std::string GetOldPrice() const override { return Localize(storeItem.oldPriceCode); }
    bool CanBuy() const override { return systems.metaModel->IsEnoughMoney(storeItem.prices); }

private:
    const CustomOfferFactory& systems;
    const CustomOfferContentDataDocument& offer;
    const StoreItemContentDataDocument& storeItem;
};

}  // namespace

std::unique_ptr<ICustomOfferPurchaser> CustomOfferFactory::GetPurchaser(const std::string& customOfferId) const {
    const auto& offer = GetContent<CustomOfferContentDataCollection>().GetValue(customOfferId);
    if (offer.type == "HardOffer") return std::make_unique<HardOfferPurchaser>(*this, offer);
    if (offer.type == "SoftOffer") return std::make_unique<SoftOfferPurchaser>(*this, offer);
    Fail(fmt::format("Purchaser for {} not found.", offer.type));
}

const CustomOfferContentDataDocument& CustomOfferModel::Content() const {
    return GetContent<CustomOfferContentDataCollection>().GetValue(ContentId);
}

CustomOfferState CustomOfferModel::GetState() const {
    if (IsBought) return CustomOfferState::Bought;
    return CanBuy ? CustomOfferState::CanBuy : CustomOfferState::CantBuy;
}

void CustomOfferSystem::Init(IGameSystemLocator& locator) {
    offerFactory = {&locator.GetSystem<BankHardSystem>(), &locator.GetSystem<MetaModel>(),
                    &locator.GetSystem<MetaSystem>(), &locator.GetSystem<PersistenceSystem>()};
}

Task<std::vector<CustomOfferModel>> CustomOfferSystem::GetCustomOfferList() {
    const MetaCustomOfferListResponse answer = co_await offerFactory.metaSystem->GetCustomOfferList();
    std::vector<CustomOfferModel> offers;
    try {
        Expect(answer.Success(), answer.error);
        for (const auto& [id, isBought, resetTime] : answer.offers) {
            offers.push_back({id, isBought, resetTime, CanBuy(id), GetPrice(id), GetOldPrice(id), this});
        }
        std::ranges::sort(offers, {}, [](const CustomOfferModel& offer) { return offer.Content().sortingOrder; });
    } catch (const std::exception& error) {
        LogSystem::Instance().LogWarning(error.what());
        offers.clear();
    }
    co_return offers;
}

Task<MetaUniversalResponse> CustomOfferSystem::Confirm(std::string customOfferId) {
    const MetaUniversalResponse answer = co_await offerFactory.GetPurchaser(customOfferId)->Confirm();
    if (answer.Success()) CustomOfferBought.Emit();
    co_return answer;
}

}  // namespace Tavrin::Ostra::Client
