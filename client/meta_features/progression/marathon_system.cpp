/*
 * Tells whether the shared marathon is running and has a reward for today, and requests rewards
 * with or without an advert. All of it concerns the first marathon in the user's model. Check
 * IsMarathonActive before using CurrentMarathon, the day count or the two reward requests, since
 * they rely on that entry being there.
 */
#include "client/meta_features/progression/marathon_system.h"

#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MarathonSystem);

void MarathonSystem::Init(IGameSystemLocator& locator) {
    metaModel = &locator.GetSystem<MetaModel>();
    metaSystem = &locator.GetSystem<MetaSystem>();
    timeSystem = &locator.GetSystem<TimeSystem>();
    advertSystem = &locator.GetSystem<AdvertSystem>();
}

bool MarathonSystem::IsMarathonActive() const {
    return !metaModel->MarathonsModel.Marathons.IsEmpty();
}

bool MarathonSystem::IsMarathonLive() const {
    // IsMarathonActive guards the access to the first marathon. The start moment itself is not yet
    // live, although the day count is already 0 then.
    return IsMarathonActive() && CurrentMarathon().Content().startTime < timeSystem->GetCurrentServerTime();
}

bool MarathonSystem::IsMarathonRewardable() const {
    if (!IsMarathonLive()) return false;
    const int today = GetDaysPassedSinceMarathonStart();
    // A live marathon has a day count of 0 or more. The bound keeps days after the last reward
    // out: with 7 rewards, day 6 can pass and day 7 can't.
    return today < std::ssize(CurrentMarathon().Content().rewards) && !CheckTaken(today);
}

bool MarathonSystem::CanWatchReward() const {
    return advertSystem->AdvertState();
}

const MarathonModel& MarathonSystem::CurrentMarathon() const {
    return *metaModel->MarathonsModel.Marathons[0];
}

int MarathonSystem::GetDaysPassedSinceMarathonStart() const {
    const std::int64_t start = CurrentMarathon().Content().startTime;
    const std::int64_t now = timeSystem->GetCurrentServerTime();
    // -1 marks a marathon that hasn't started, so it can't be confused with day 0.
    return now < start ? -1 : WholeDaysBetween(start, now);
}

Task<MetaRewardResponse> MarathonSystem::TakeReward(int rewardIndex) {
    return metaSystem->TakeMarathonReward(CurrentMarathon().ContentId, rewardIndex);
}

Task<> MarathonSystem::WatchReward(int rewardIndex) {
    // The same id goes to the advert and to the reward request, which links the two.
    const std::string viewId = AdvertSystem::GenerateViewId();
    if (!co_await advertSystem->ShowMarathonAdvert(viewId, CurrentMarathon().ContentId, rewardIndex)) {
        // A skipped advert ends here without a reward request. As with a failed request below, the
        // caller learns of it only through the log.
        LogSystem::Instance().Log(AdvertSkippedError);
        co_return;
    }
    const MetaRewardResponse answer = co_await advertSystem->GetAdvertReward(viewId);
    if (!answer.Success()) LogSystem::Instance().LogError(answer.error);
}

}  // namespace Tavrin::Ostra::Client
