// The player's own marathon, counted from their own start: one reward a day, and an advert makes up for a missed one.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class IndividualMarathonSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    int GetDaysPassedSinceMarathonStart() const;
    // It stays open for one day after its last reward, to make up for missed ones.
    bool IsMarathonAvailable() const;

    bool IsCurrentReward(int index) const { return index == GetDaysPassedSinceMarathonStart(); }
    bool IsPastReward(int index) const { return index < GetDaysPassedSinceMarathonStart(); }
    bool IsRewardAlreadyTaken(int index) const;
    bool CanTakeRewardDirectly(int index) const { return !IsRewardAlreadyTaken(index) && IsCurrentReward(index); }
    bool CanTakeRewardByAdvert(int index) const;

    Task<MetaUniversalResponse> TakeRewardDirectly(int index);
    Task<MetaUniversalResponse> TakeRewardByAdvert(int index);

private:
    MetaModel* metaModel = nullptr;
    MetaSystem* metaSystem = nullptr;
    TimeSystem* timeSystem = nullptr;
    AdvertSystem* advertSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
