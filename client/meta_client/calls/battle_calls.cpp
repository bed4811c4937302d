#include "client/meta_client/calls/call_steps.h"

#include "client/core/logging/log_system.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int ReportAttempts = 5;
constexpr auto FirstReportRetryDelay = 1000ms;

// A refusal is an answer; a post that never reached the server, broke off, or found it failing is not.
bool Answered(const MetaResponseBase& reply) {
    constexpr std::int64_t FirstServerError = 500;
    return reply.code != MetaResponseBase::LocalFailureCode && reply.code < FirstServerError;
}

Task<bool> IsAnswered(Task<MetaResponseBase> report) {
    co_return Answered(co_await report);
}

}  // namespace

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
    Task<MetaResponseBase> report = ReportSingleBattle(MetaSetSelfBattleResultRequest{{battleResult}});
    singleBattleReport = IsAnswered(report);
    return report;
}

// The waits grow, 1 s, 2 s, 4 s, 8 s: a server that is restarting has a quarter of a minute to come back.
Task<MetaResponseBase> MetaSystem::ReportSingleBattle(MetaSetSelfBattleResultRequest request) const {
    Duration wait = FirstReportRetryDelay;
    for (int attempt = 1;; ++attempt) {
        MetaResponseBase reply = co_await Post<MetaResponseBase>(MetaApiSetSingleBattleResult, request);
        if (Answered(reply)) co_return reply;
        if (attempt == ReportAttempts) {
            LogSystem::Instance().LogError(
                fmt::format("MetaSystem: the battle's report did not reach {} in {} attempts; its reward is lost. {}",
                            MetaServerAddress(), ReportAttempts, reply.error));
            co_return reply;
        }
        co_await Delay(wait);
        wait *= 2;
    }
}

Task<MetaGetSelfBattleModelResponse> MetaSystem::GetSelfBattleModel() {
    return Post<MetaGetSelfBattleModelResponse>(MetaApiGetSelfBattleModel, MetaGetSelfBattleModelRequest{});
}

}  // namespace Tavrin::Ostra::Client
