/*
 * Covers tasks, seasons, marathons, contracts and the other rewards for progress. Rewards that may
 * have been taken before go through Take, which applies the reply and, if it says so, runs
 * CatchUpWithTaken before the caller resumes. Other changes use Apply alone, and the task and
 * season lists are returned without touching the model.
 */
#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

// Once each, with no repeat: the take's window says what happened meanwhile.
Task<> MetaSystem::CatchUpWithTaken() {
    // Read once, before both waits. If it is 3 here and 4 when the model arrives, neither reply is
    // used, as both could belong to another account.
    const int sentIn = activations;
    const MetaModelResponse model = co_await Post<MetaModelResponse>(MetaApiModel, MetaModelRequest{});
    if (model.Success() && activations == sentIn) metaModelUpdater->CatchUpWithTaken(model);
    // Asked for even when the model's reply failed: each reply is checked and used on its own, so
    // one can catch up without the other.
    const MetaGetActiveMarathonsResponse marathons =
        co_await Post<MetaGetActiveMarathonsResponse>(MetaApiGetActiveMarathons, MetaGetActiveMarathonsRequest{});
    if (marathons.Success() && activations == sentIn) metaModelUpdater->CatchUpWithTaken(marathons);
}

// Unlike the single Post in CatchUpWithTaken, this one goes through Repeat. The wait may be long,
// and Apply ignores a reply that comes after a reset.
Task<MetaGetActiveMarathonsResponse> MetaSystem::GetActiveMarathons() {
    return Apply(Repeat<MetaGetActiveMarathonsResponse>(MetaApiGetActiveMarathons, MetaGetActiveMarathonsRequest{}));
}

Task<MetaTaskListResponse> MetaSystem::GetTaskList() {
    return Post<MetaTaskListResponse>(MetaApiGetTaskList, MetaTaskListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeTaskReward(const std::string& taskContentId) {
    return Take(Post<MetaUniversalResponse>(MetaApiTakeTaskReward, MetaTakeTaskRewardRequest{taskContentId}));
}

Task<MetaSeasonsListResponse> MetaSystem::GetSeasonList() {
    return Post<MetaSeasonsListResponse>(MetaApiGetSeasonList, MetaSeasonsListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeSeasonReward(const std::string& seasonId, const std::string& passId,
                                                         int index) {
    return Take(
        Post<MetaUniversalResponse>(MetaApiTakeSeasonReward, MetaTakeSeasonRewardRequest{seasonId, passId, index}));
}

Task<MetaRewardResponse> MetaSystem::TakeMarathonReward(const std::string& marathonCID, int rewardIndex) {
    return Take(
        Post<MetaRewardResponse>(MetaApiTakeMarathonReward, MetaTakeMarathonRewardRequest{marathonCID, rewardIndex}));
}

// Apply and not Take, so a refusal goes to the caller with no catch-up.
Task<MetaUniversalResponse> MetaSystem::DoubleLastBattleReward() {
    return Apply(Post<MetaUniversalResponse>(MetaApiDoubleLastBattleRewarde, MetaDoubleLastBattleRewardRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::TakeIndividualMarathonReward(int index) {
    return Take(
        Post<MetaUniversalResponse>(MetaApiTakeIndividualMarathonReward, MetaTakeIndividualMarathonReward{index}));
}

Task<MetaUniversalResponse> MetaSystem::TakeContractReward(int index) {
    return Take(Post<MetaUniversalResponse>(MetaApiTakeContractReward, MetaTakeContractReward{index}));
}

Task<MetaCheckLevelUpResponse> MetaSystem::CheckLevelUp() {
    return Apply(Post<MetaCheckLevelUpResponse>(MetaApiCheckLevelUp, MetaCheckLevelUpRequest{}));
}

Task<bool> MetaSystem::RegisterRateUsEvent() {
    return Succeeded(
        Apply(Post<MetaRegisterRateUsEventResponse>(MetaApiRegisterRateUsEvent, MetaRegisterRateUsEventRequest{})));
}

Task<MetaUniversalResponse> MetaSystem::GetRetentionReward() {
    return Take(Post<MetaUniversalResponse>(MetaApiGetRetentionReward, MetaGetRetentionRewardRequest{}));
}

// The increment is sent as it is, and the model changes only by what the reply brings, not ahead
// of it.
Task<MetaUniversalResponse> MetaSystem::AdvanceTask(const std::string& type, int increment) {
    return Apply(Post<MetaUniversalResponse>(MetaApiAdvanceTask, MetaAdvanceTaskRequest{type, increment}));
}

}  // namespace Tavrin::Ostra::Client
