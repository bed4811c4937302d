// A contract is bought for real money and pays out in parts: one at once, then one a day. An advert makes up for a
// missed day, so a contract ends only when everything has been taken.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/model/reward_models.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class ContractSystem final : public IGameSystem {
public:
    static constexpr int InitialRewardIndex = -1;

    void Init(IGameSystemLocator& locator) override;

    bool IsContractValid() const;
    bool CanTakeRewardDirectly(int index) const {
        return IsContractValid() && !IsRewardAlreadyTaken(index) && IsCurrentReward(index);
    }
    bool CanTakeRewardByAdvert(int index) const;

    // These four throw when the user has no contract.
    int GetPassedDays() const;
    bool IsCurrentReward(int index) const { return index == InitialRewardIndex || index == GetPassedDays(); }
    bool IsPastReward(int index) const { return index < GetPassedDays(); }
    bool IsRewardAlreadyTaken(int index) const;

    // Takes the initial reward too.
    Task<MetaUniversalResponse> BuyContract(ContractContentDataDocument contractContent);
    Task<MetaUniversalResponse> TakeRewardDirectly(int index);
    Task<MetaUniversalResponse> TakeRewardByAdvert(int index);

private:
    const ContractModel::Contract& Current() const;

    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
    TimeSystem* timeSystem = nullptr;
    AdvertSystem* advertSystem = nullptr;
    BankHardSystem* bankHardSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
