#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

Task<MetaCustomOfferListResponse> MetaSystem::GetCustomOfferList() {
    return Post<MetaCustomOfferListResponse>(MetaApiGetCustomOfferList, MetaCustomOfferListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeCustomOfferReward(const std::string& customOfferId) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeCustomOfferReward, MetaTakeCustomOfferRewardRequest{customOfferId}));
}

Task<MetaRewardResponse> MetaSystem::PurchaseItem(const std::string& storeItemId) {
    return Apply(Post<MetaRewardResponse>(MetaApiPurchaseItem, MetaPurchaseItemRequest{storeItemId}));
}

Task<MetaUniversalResponse> MetaSystem::SoftPurchase(const std::string& storeItemId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiSoftPurchase, MetaSoftPurchaseRequest{storeItemId}));
}

Task<MetaBattlePurchaseResponse> MetaSystem::PurchaseBattleItem(const std::string& storeItemId) {
    return Post<MetaBattlePurchaseResponse>(MetaApiBattlePurchase, MetaBattlePurchaseRequest{storeItemId});
}

Task<MetaUniversalResponse> MetaSystem::BattleSoftPurchase(const std::string& battleSeasonId,
                                                           const std::string& battleStoreItemId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiBattleSoftPurchase,
                                             MetaBattleSoftPurchaseRequest{battleStoreItemId, battleSeasonId}));
}

Task<MetaRewardResponse> MetaSystem::CheckHardPurchase() {
    return Apply(Post<MetaRewardResponse>(MetaApiCheckHardPurchase, MetaCheckHardPurchaseRequest{}));
}

Task<MetaRewardResponse> MetaSystem::CheckAdvert(const std::string& viewId) {
    return Apply(Post<MetaRewardResponse>(MetaApiCheckAdvertReward, MetaCheckAdvertRequest{viewId}));
}

Task<MetaUniversalResponse> MetaSystem::GetAdvertReward(const std::string& advertItemId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiGetAdvertReward, MetaGetAdvertRewardRequest{advertItemId}));
}

Task<MetaCheckDelayedBoosterResponse> MetaSystem::CheckDelayedBooster() {
    return Post<MetaCheckDelayedBoosterResponse>(MetaApiCheckDelayedBooster, MetaCheckDelayedBoosterRequest{});
}

Task<MetaUniversalResponse> MetaSystem::ConfirmDelayedBooster(const std::string& boosterId, bool accepted) {
    return Apply(Post<MetaUniversalResponse>(MetaApiConfirmDelayedBooster,
                                             MetaConfirmDelayedBoosterRequest{accepted, boosterId}));
}

}  // namespace Tavrin::Ostra::Client
