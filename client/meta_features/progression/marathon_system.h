// The event marathon that runs for everyone: one reward a day, and an advert makes up for a missed one.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/model/reward_models.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class MarathonSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    bool IsMarathonActive() const;
    bool IsMarathonLive() const;
    // Today's reward is still to be taken.
    bool IsMarathonRewardable() const;
    bool CanWatchReward() const;

    // The rest throw unless a marathon is active.
    const MarathonModel& CurrentMarathon() const;
    // -1 before the start.
    int GetDaysPassedSinceMarathonStart() const;
    bool CheckTaken(int rewardIndex) const { return CurrentMarathon().Rewards.Contains(rewardIndex); }
    bool CheckCurrent(int rewardIndex) const { return rewardIndex == GetDaysPassedSinceMarathonStart(); }
    Task<MetaRewardResponse> TakeReward(int rewardIndex);
    Task<> WatchReward(int rewardIndex);

private:
    MetaModel* metaModel = nullptr;
    MetaSystem* metaSystem = nullptr;
    TimeSystem* timeSystem = nullptr;
    AdvertSystem* advertSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
