#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

Task<MetaBattleResultResponse> MetaSystem::GetBattleResult() {
    return Apply(Post<MetaBattleResultResponse>(MetaApiBattleResult, MetaBattleResultRequest{}));
}

Task<MetaAfterBattleSyncResponse> MetaSystem::AfterBattleSync() {
    return Apply(Post<MetaAfterBattleSyncResponse>(MetaApiAfterBattleSync, MetaAfterBattleSyncRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::LeagueRewardSync() {
    return Apply(Post<MetaUniversalResponse>(MetaApiLeagueRewardSync, MetaLeagueRewardSyncRequest{}));
}

Task<MetaGetLeagueRatingResponse> MetaSystem::GetLeagueRating(const std::string& leagueId, int limit) {
    return Post<MetaGetLeagueRatingResponse>(MetaApiGetLeagueRating, MetaGetLeagueRatingRequest{leagueId, limit});
}

Task<MetaGetLeagueRatingResponse> MetaSystem::GetLeagueOverallRating(int limit) {
    return Post<MetaGetLeagueRatingResponse>(MetaApiGetLeagueRating, MetaGetLeagueOverallRatingRequest{limit});
}

Task<MetaGetActiveRatingsResponse> MetaSystem::GetActiveRatings() {
    return Post<MetaGetActiveRatingsResponse>(MetaApiGetActiveRatings, MetaGetActiveRatingsRequest{});
}

Task<MetaHistoryResponse> MetaSystem::GetHistory() {
    return Post<MetaHistoryResponse>(MetaApiGetHistory, MetaHistoryRequest{});
}

Task<MetaCheckRatingRewardResponse> MetaSystem::CheckRatingReward() {
    return Post<MetaCheckRatingRewardResponse>(MetaApiCheckRatingReward, MetaCheckRatingRewardRequest{});
}

Task<MetaResponseBase> MetaSystem::SetSingleBattleResult(
    const MetaSetSelfBattleResultRequest::BattleResultSet& battleResult) {
    return Post<MetaResponseBase>(MetaApiSetSingleBattleResult, MetaSetSelfBattleResultRequest{{battleResult}});
}

Task<MetaGetSelfBattleModelResponse> MetaSystem::GetSelfBattleModel() {
    return Post<MetaGetSelfBattleModelResponse>(MetaApiGetSelfBattleModel, MetaGetSelfBattleModelRequest{});
}

}  // namespace Tavrin::Ostra::Client
