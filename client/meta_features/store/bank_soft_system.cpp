/*
 * Checks a lobby purchase against the balances in MetaModel and passes it to MetaSystem by the
 * item's id. Both purchase methods share CanBuy and the refusal text, and differ in the server
 * call and the kind of answer. Init must have run before any of them.
 */
#include "client/meta_features/store/bank_soft_system.h"

#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(BankSoftSystem);

namespace {

std::string Refusal(const StoreItemContentDataDocument& storeItem) {
    return fmt::format("Can't make soft purchase: {}.", storeItem._id);
}

}  // namespace

void BankSoftSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
}

bool BankSoftSystem::CanBuy(const StoreItemContentDataDocument& storeItem) const {
    return metaModel->IsEnoughMoney(storeItem.prices);
}

Task<MetaRewardResponse> BankSoftSystem::PurchaseSoftItem(const StoreItemContentDataDocument& storeItem) {
    // Refuse wraps the text in a task, so the caller awaits a refusal just like a server answer,
    // though nothing is sent.
    if (!CanBuy(storeItem)) return Refuse<MetaRewardResponse>(Refusal(storeItem));
    return metaSystem->PurchaseItem(storeItem._id);
}

Task<MetaUniversalResponse> BankSoftSystem::PurchaseSoftItemAdv(const StoreItemContentDataDocument& storeItem) {
    if (!CanBuy(storeItem)) return Refuse(Refusal(storeItem));
    return metaSystem->SoftPurchase(storeItem._id);
}

}  // namespace Tavrin::Ostra::Client
