/*
 * Finds the user's consumables and buys more of them through the soft bank. Both methods go from
 * the type to its content document, which gives the id that the model is searched by and the link
 * to the store item that sells it.
 */
#include "client/meta_features/arsenal/consumable_system.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/store/bank_soft_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ConsumableSystem);

namespace {

// A type without content ends in Fail, so callers use the reference without a null test.
const ConsumableContentDataDocument& ContentOf(ConsumableType type) {
    const auto* content = GetContent<ConsumableContentDataCollection>().GetConsumableByType(type);
    if (!content) Fail("The content has no consumable of this type.");
    return *content;
}

}  // namespace

void ConsumableSystem::Init(IGameSystemLocator& locator) {
    bankSoftSystem = &locator.GetSystem<BankSoftSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
}

std::shared_ptr<ConsumableModel> ConsumableSystem::GetConsumable(ConsumableType consumableType) {
    return metaModel->ArsenalModel.GetConsumable(ContentOf(consumableType)._id);
}

Task<std::optional<MetaRewardResponse>> ConsumableSystem::BuyConsumable(ConsumableType consumableType) {
    const auto& storeItem =
        GetContent<StoreItemContentDataCollection>().GetValue(ContentOf(consumableType).storeItemLink);
    // Tested before the purchase starts, so an empty optional means that no purchase was tried.
    if (!bankSoftSystem->CanBuy(storeItem)) co_return std::nullopt;
    co_return co_await bankSoftSystem->PurchaseSoftItem(storeItem);
}

}  // namespace Tavrin::Ostra::Client
