/*
 * Turns the store's callbacks into an awaitable purchase and has the meta server confirm what was
 * paid. LoadBankItems fills bankProducts, which the price getters and GetValidBankItems read.
 * PurchaseHardItem notes the purchase on the device and starts the payment; FinishPurchase then
 * waits on buyProductPromise, which the callbacks settle, polls the server and removes the notes.
 * Notes that are still there at the next start are taken up by SettleInterruptedPurchase. Init
 * must come first, as it sets the systems and the delegate.
 */
#include "client/meta_features/store/bank_hard_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_client.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/platform/facebook_system.h"
#include "client/meta_features/platform/firebase_system.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(BankHardSystem);

namespace {

constexpr int CheckPurchaseTryCount = 5;
// The bank item of a purchase under way, on the device until its outcome is known.
constexpr char PurchaseUnderWayKey[] = "bank_purchase_under_way";
// The balances as JSON, written and removed together with the key above.
constexpr char MoneyBeforePurchaseKey[] = "bank_purchase_money_before";
constexpr auto CheckPurchaseInterval = 3000ms;

std::string GetBankItemTypeId(BankItemType type) {
    switch (type) {
        case BankItemType::Consumable:
            return "cons";
        case BankItemType::NonConsumable:
            return "noncons";
        case BankItemType::Subscription:
            return "subs";
        default:
            return "";
    }
}

}  // namespace

void BankHardSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
    persistence = &locator.GetSystem<PersistenceSystem>();
    facebookSystem = &locator.GetSystem<FacebookSystem>();
    firebaseSystem = &locator.GetSystem<FirebaseSystem>();
    // The store reports through this delegate, so it has to be set before products are loaded or a
    // payment is added; otherwise FinishPurchase would wait for a verdict that does not come.
    sdk::PelmoBank::getInstance().Delegate = this;
}

void BankHardSystem::InitWhenPelmoUserIsReady() {
    LoadBankItems(GetContent<BankItemContentDataCollection>().GetValues());
}

void BankHardSystem::LoadBankItems(const std::vector<BankItemContentDataDocument>& bankItems) {
    auto& bank = sdk::PelmoBank::getInstance();
    // Without a bank the callback is run by hand with an empty list. That clears older products,
    // so prices fall back to their placeholders and no item counts as valid.
    if (!bank.isBankAvailable()) return onBankProductsInfoLoaded({});
    sdk::PelmoBank::ProductList wanted;
    for (const auto& item : bankItems) wanted.emplace_back(item.bundle_id, GetBankItemTypeId(item.bankItemType));
    LogSystem::Instance().Log(
        fmt::format("BankHardSystem: Bank products info loading begin. Raw product count = {}.", wanted.size()));
    bank.loadProductsInfo(wanted);
}

// Joins the store's products to the content by Sku and bundle_id, and leaves out products that the
// content does not know. If two items share a bundle_id, the first one decides, even when it is
// disabled. The pointers lead into the content's values, not to copies, so they must not outlive
// them.
std::vector<const BankItemContentDataDocument*> BankHardSystem::GetValidBankItems() const {
    const auto& bankItems = GetContent<BankItemContentDataCollection>().GetValues();
    std::vector<const BankItemContentDataDocument*> valid;
    for (const sdk::PelmoBankProduct& product : bankProducts) {
        const auto item = std::ranges::find(bankItems, product.Sku, &BankItemContentDataDocument::bundle_id);
        if (item != bankItems.end() && item->enabled) valid.push_back(&*item);
    }
    return valid;
}

std::string BankHardSystem::GetBankItemPrice(const BankItemContentDataDocument& bankItem) const {
    const auto* product = FindProduct(bankItem);
    // A product with an empty price text is treated like one that was not found, so the caller
    // never gets an empty string.
    return product && !product->Price.empty() ? product->Price : "No price";
}

std::string BankHardSystem::GetBankItemCurrencyCode(const BankItemContentDataDocument& bankItem) const {
    const auto* product = FindProduct(bankItem);
    return product && !product->Currency.empty() ? product->Currency : "No cur";
}

std::int64_t BankHardSystem::GetBankItemCurrencyValue(const BankItemContentDataDocument& bankItem) const {
    const auto* product = FindProduct(bankItem);
    return product ? product->PriceMicros : -1;
}

Task<MetaRewardResponse> BankHardSystem::PurchaseHardItem(const BankItemContentDataDocument& bankItem,
                                                          bool ignoreServerLogic) {
    auto& bank = sdk::PelmoBank::getInstance();
    // A fresh promise is needed before addPayment, or a verdict that comes during that call would
    // land in the old one. The promise and the two keys are shared by all purchases, so one must
    // have finished before the next begins.
    buyProductPromise = {};
    if (bank.isBankAvailable()) {
        LogSystem::Instance().Log(
            fmt::format("BankHardSystem: Bank purchase begin. Product sku = {}.", bankItem.bundle_id));
        // The notes are flushed before the store is asked, so that a game that ends during the
        // payment finds them at its next start. With ignoreServerLogic nothing is noted here, and
        // following up the payment is left to the caller.
        if (!ignoreServerLogic) {
            MoneyMap money;
            for (const auto& [type, amount] : metaModel->Money) money[type] = amount;
            persistence->SetData<std::string>(PurchaseUnderWayKey, bankItem._id);
            persistence->SetData<std::string>(MoneyBeforePurchaseKey, ToJson(money));
            persistence->Flush();
        }
        bank.addPayment(bankItem.bundle_id, GetBankItemTypeId(bankItem.bankItemType),
                        ToJson(DeveloperPayload{metaModel->UserId.Get(), bankItem._id, ignoreServerLogic}));
    } else {
        // Settling the promise at once lets FinishPurchase handle this like a failed payment,
        // without a wait.
        buyProductPromise.SetResult(SimpleUIUtils::GetErrorResponse<MetaRewardResponse>("Bank is unavailable."));
    }
    // The id is passed by value because the coroutine goes on after this call has returned, when
    // bankItem may be gone.
    return FinishPurchase(bankItem._id, ignoreServerLogic);
}

Task<MetaRewardResponse> BankHardSystem::FinishPurchase(std::string bankItemId, bool ignoreServerLogic) {
    MetaRewardResponse result = co_await buyProductPromise.GetTask();
    if (result.Success() && !ignoreServerLogic) {
        // The server's reply replaces the store's bare success, so the caller gets the rewards, or
        // a failure even though the store reported success.
        result = co_await PollForReward([this] { return metaSystem->CheckHardPurchase(); }, CheckPurchaseTryCount,
                                        CheckPurchaseInterval);
    }
    // This comes after the polling, so a game that ends while it polls still has its notes. They
    // are removed on success and failure alike, or the next start would ask about a purchase
    // already reported here.
    if (!ignoreServerLogic) {
        persistence->RemoveData(PurchaseUnderWayKey);
        persistence->RemoveData(MoneyBeforePurchaseKey);
    }
    // The events also go out when the payment alone is the success. A cancellation by the player
    // is known by its error text and stays without a notification.
    if (result.Success()) {
        facebookSystem->SendPurchaseEvent(bankItemId);
        firebaseSystem->SendPurchaseEvent(bankItemId);
    } else if (result.error != sdk::PaymentCancelledByPlayer && UISystem::HasInstance()) {
        // The store may have taken the payment while the server refused or never saw it: the player must know.
        UISystem::Instance().ShowNotification(Localize("bank_purchase_not_through"), true);
    }
    co_return result;
}

Task<> BankHardSystem::SettleInterruptedPurchase() {
    if (!persistence->HasValue(PurchaseUnderWayKey)) co_return;
    const MetaRewardResponse arrived = co_await metaSystem->CheckHardPurchaseBeforeLoading();
    // Without an answer it is asked again at the next start; a refusal says that nothing was paid.
    if (!MetaClient::Answered(arrived)) co_return;
    // The balances have to be read before their key is removed.
    const std::string moneyBefore = persistence->GetData<std::string>(MoneyBeforePurchaseKey);
    persistence->RemoveData(PurchaseUnderWayKey);
    persistence->RemoveData(MoneyBeforePurchaseKey);
    if (!arrived.Success()) co_return;
    MoneyMap money;
    try {
        // With 100 gold noted and 600 in the reply, the purchase brought 500. If the text can't be
        // parsed, the reply's own totals are used for both sides and the difference is 0.
        money = FromJson<MoneyMap>(moneyBefore);
    } catch (const std::exception&) {
        // Without the balances the window lists the goods but not the money.
        for (const auto& [type, amount] : arrived.money) money[type] = amount;
    }
    arrivedWhileClosed = Arrival{arrived, std::move(money)};
}

void BankHardSystem::onBankProductsInfoLoaded(const std::vector<sdk::PelmoBankProduct>& products) {
    LogSystem::Instance().Log(
        fmt::format("BankHardSystem: Bank products info loaded. Product count = {}.", products.size()));
    // The whole list is replaced, so pointers that FindProduct gave out earlier are no longer
    // valid.
    bankProducts = products;
}

void BankHardSystem::onBankPurchaseSuccess(const sdk::PelmoBankProduct& product) {
    LogSystem::Instance().Log(fmt::format("BankHardSystem: Bank purchase success. Product sku = {}.", product.Sku));
    // This resumes FinishPurchase with a success that carries no rewards; those come from the
    // server.
    buyProductPromise.SetResult(SimpleUIUtils::GetSuccessResponse<MetaRewardResponse>());
}

void BankHardSystem::onBankPurchaseFailed(const sdk::PelmoBankProduct& product, const std::string& description) {
    LogSystem::Instance().LogError(
        fmt::format("BankHardSystem: Bank purchase failed. Product sku = {}. Reason: {}.", product.Sku, description));
    // The description has to be passed on unchanged, since FinishPurchase compares it with
    // PaymentCancelledByPlayer.
    buyProductPromise.SetResult(SimpleUIUtils::GetErrorResponse<MetaRewardResponse>(description));
}

// Gives null for an item that the store did not list, which includes the time before the products
// are loaded. Otherwise the pointer leads into bankProducts and holds until the next load.
const sdk::PelmoBankProduct* BankHardSystem::FindProduct(const BankItemContentDataDocument& bankItem) const {
    const auto product = std::ranges::find(bankProducts, bankItem.bundle_id, &sdk::PelmoBankProduct::Sku);
    return product == bankProducts.end() ? nullptr : &*product;
}

}  // namespace Tavrin::Ostra::Client
