/*
 * Buys items, collects offers and advert rewards, and settles delayed boosters. PurchaseItem and
 * SoftPurchase make one unique id for each purchase and send it through PostPurchase, which can
 * ask a second time. Most replies then go through Apply to reach the model, while those that only
 * inform the caller skip it.
 */
#include "client/meta_client/calls/call_steps.h"
#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

Task<MetaCustomOfferListResponse> MetaSystem::GetCustomOfferList() {
    return Post<MetaCustomOfferListResponse>(MetaApiGetCustomOfferList, MetaCustomOfferListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeCustomOfferReward(const std::string& customOfferId) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeCustomOfferReward, MetaTakeCustomOfferRewardRequest{customOfferId}));
}

// A purchase whose reply was lost is asked for once more under its own id: the server charges it once.
template <class Response, class Request>
Task<Response> MetaSystem::PostPurchase(const char* path, Request request) const {
    // The request is held by value, because the second send reads it after a wait, when the
    // caller's temporary is gone.
    Response reply = co_await Post<Response>(path, request);
    // Only a lost reply is asked for again; any other error returns at once. If the second is lost
    // too, its UnfinishedError reaches Apply, which then starts AfterBattleSync.
    if (reply.error == MetaClient::UnfinishedError) reply = co_await Post<Response>(path, request);
    co_return reply;
}

// The id is made here, outside PostPurchase, so both sends carry the same one. A new call makes a
// new id and counts as another purchase.
Task<MetaRewardResponse> MetaSystem::PurchaseItem(const std::string& storeItemId) {
    return Apply(PostPurchase<MetaRewardResponse>(MetaApiPurchaseItem,
                                                  MetaPurchaseItemRequest{storeItemId, Random::UniqueGuid()}));
}

Task<MetaUniversalResponse> MetaSystem::SoftPurchase(const std::string& storeItemId) {
    return Apply(PostPurchase<MetaUniversalResponse>(MetaApiSoftPurchase,
                                                     MetaSoftPurchaseRequest{storeItemId, Random::UniqueGuid()}));
}

// The reply skips Apply, so the model does not show this purchase until something else updates it.
Task<MetaBattlePurchaseResponse> MetaSystem::PurchaseBattleItem(const std::string& storeItemId) {
    return Post<MetaBattlePurchaseResponse>(MetaApiBattlePurchase, MetaBattlePurchaseRequest{storeItemId});
}

Task<MetaUniversalResponse> MetaSystem::BattleSoftPurchase(const std::string& battleSeasonId,
                                                           const std::string& battleStoreItemId) {
    // The request takes the item before the season, the reverse of this method's parameters. Both
    // are strings, so the compiler would not notice a swap.
    return Apply(Post<MetaUniversalResponse>(MetaApiBattleSoftPurchase,
                                             MetaBattleSoftPurchaseRequest{battleStoreItemId, battleSeasonId}));
}

Task<MetaRewardResponse> MetaSystem::CheckHardPurchase() {
    return Apply(Post<MetaRewardResponse>(MetaApiCheckHardPurchase, MetaCheckHardPurchaseRequest{}));
}

// The same request as CheckHardPurchase, but the model is left alone and the caller must deal with
// the reward.
Task<MetaRewardResponse> MetaSystem::CheckHardPurchaseBeforeLoading() {
    return Post<MetaRewardResponse>(MetaApiCheckHardPurchase, MetaCheckHardPurchaseRequest{});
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
