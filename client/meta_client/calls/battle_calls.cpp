/*
 * Fetches what a battle changed on the server, reads ratings and history, and reports offline
 * battles. Calls whose reply changes the model go through Apply, while plain queries hand the
 * reply straight to the caller. The two results that must not be lost to a short break in the
 * connection use Persist, which makes up to PersistAttempts attempts.
 */
#include "client/meta_client/calls/call_steps.h"

#include "client/core/logging/log_system.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

namespace {

Task<bool> IsAnswered(Task<MetaResponseBase> report) {
    co_return MetaClient::Answered(co_await report);
}

}  // namespace

Task<MetaBattleResultResponse> MetaSystem::GetBattleResult() {
    return Apply(Persist<MetaBattleResultResponse>(MetaApiBattleResult, MetaBattleResultRequest{}));
}

// Apply starts this call by itself when another call's reply was lost. It leaves this response
// type out of that rule, or a lost reply here would start the same call again and again.
Task<MetaAfterBattleSyncResponse> MetaSystem::AfterBattleSync() {
    return Apply(Post<MetaAfterBattleSyncResponse>(MetaApiAfterBattleSync, MetaAfterBattleSyncRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::LeagueRewardSync() {
    return Apply(Post<MetaUniversalResponse>(MetaApiLeagueRewardSync, MetaLeagueRewardSyncRequest{}));
}

Task<MetaGetLeagueRatingResponse> MetaSystem::GetLeagueRating(const std::string& leagueId, int limit) {
    return Post<MetaGetLeagueRatingResponse>(MetaApiGetLeagueRating, MetaGetLeagueRatingRequest{leagueId, limit});
}

// Shares its path with GetLeagueRating; only the type of the request tells the two apart.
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
    // One report is sent and waited for twice: by the caller for the reply, and through
    // singleBattleReport for whether it was answered. Calling ReportSingleBattle for each would
    // send the result twice.
    Task<MetaResponseBase> report = ReportSingleBattle(MetaSetSelfBattleResultRequest{{battleResult}});
    singleBattleReport = IsAnswered(report);
    return report;
}

Task<MetaResponseBase> MetaSystem::ReportSingleBattle(MetaSetSelfBattleResultRequest request) const {
    MetaResponseBase reply = co_await Persist<MetaResponseBase>(MetaApiSetSingleBattleResult, request);
    // Success() is not asked here: only a report without an answer is logged as lost.
    if (!MetaClient::Answered(reply)) {
        LogSystem::Instance().LogError(
            fmt::format("MetaSystem: the battle's report did not reach {} in {} attempts; its reward is lost. {}",
                        MetaServerAddress(), PersistAttempts, reply.error));
    }
    co_return reply;
}

Task<MetaGetSelfBattleModelResponse> MetaSystem::GetSelfBattleModel() {
    return Post<MetaGetSelfBattleModelResponse>(MetaApiGetSelfBattleModel, MetaGetSelfBattleModelRequest{});
}

}  // namespace Tavrin::Ostra::Client
