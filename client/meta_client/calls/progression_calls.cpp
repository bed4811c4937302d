#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

Task<MetaGetActiveMarathonsResponse> MetaSystem::GetActiveMarathons() {
    return Apply(Repeat<MetaGetActiveMarathonsResponse>(MetaApiGetActiveMarathons, MetaGetActiveMarathonsRequest{}));
}

Task<MetaTaskListResponse> MetaSystem::GetTaskList() {
    return Post<MetaTaskListResponse>(MetaApiGetTaskList, MetaTaskListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeTaskReward(const std::string& taskContentId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiTakeTaskReward, MetaTakeTaskRewardRequest{taskContentId}));
}

Task<MetaSeasonsListResponse> MetaSystem::GetSeasonList() {
    return Post<MetaSeasonsListResponse>(MetaApiGetSeasonList, MetaSeasonsListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeSeasonReward(const std::string& seasonId, const std::string& passId,
                                                         int index) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeSeasonReward, MetaTakeSeasonRewardRequest{seasonId, passId, index}));
}

Task<MetaRewardResponse> MetaSystem::TakeMarathonReward(const std::string& marathonCID, int rewardIndex) {
    return Apply(
        Post<MetaRewardResponse>(MetaApiTakeMarathonReward, MetaTakeMarathonRewardRequest{marathonCID, rewardIndex}));
}

Task<MetaUniversalResponse> MetaSystem::DoubleLastBattleReward() {
    return Apply(Post<MetaUniversalResponse>(MetaApiDoubleLastBattleRewarde, MetaDoubleLastBattleRewardRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::TakeIndividualMarathonReward(int index) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeIndividualMarathonReward, MetaTakeIndividualMarathonReward{index}));
}

Task<MetaUniversalResponse> MetaSystem::TakeContractReward(int index) {
    return Apply(Post<MetaUniversalResponse>(MetaApiTakeContractReward, MetaTakeContractReward{index}));
}

Task<MetaCheckLevelUpResponse> MetaSystem::CheckLevelUp() {
    return Apply(Post<MetaCheckLevelUpResponse>(MetaApiCheckLevelUp, MetaCheckLevelUpRequest{}));
}

Task<bool> MetaSystem::RegisterRateUsEvent() {
    return Succeeded(
        Apply(Post<MetaRegisterRateUsEventResponse>(MetaApiRegisterRateUsEvent, MetaRegisterRateUsEventRequest{})));
}

Task<MetaUniversalResponse> MetaSystem::GetRetentionReward() {
    return Apply(Post<MetaUniversalResponse>(MetaApiGetRetentionReward, MetaGetRetentionRewardRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::AdvanceTask(const std::string& type, int increment) {
    return Apply(Post<MetaUniversalResponse>(MetaApiAdvanceTask, MetaAdvanceTaskRequest{type, increment}));
}

}  // namespace Tavrin::Ostra::Client
