/*
 * Sells contracts and hands out their rewards, either directly or after an advert. The rules read
 * the current contract in the user's model together with the server time. Each take method repeats
 * its check before it sends anything, and BuyContract continues into TakeRewardDirectly for the
 * initial reward.
 */
#include "client/meta_features/progression/contract_system.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/store/bank_hard_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ContractSystem);

void ContractSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
    timeSystem = &locator.GetSystem<TimeSystem>();
    advertSystem = &locator.GetSystem<AdvertSystem>();
    bankHardSystem = &locator.GetSystem<BankHardSystem>();
}

bool ContractSystem::IsContractValid() const {
    // The initial reward is in Indices too, hence the - 1: a contract of 30 days ends at 31
    // entries. The signed size makes an empty list give -1. The first test guards Current(), which
    // throws without a contract.
    return metaModel->ContractModel.CurrentContract &&
           std::ssize(Current().Indices) - 1 < Current().Content().daysDuration;
}

bool ContractSystem::CanTakeRewardByAdvert(int index) const {
    // IsContractValid must come first, since the later tests throw without a contract. The initial
    // index -1 is below any day count from 0 up, so it counts as a past reward too.
    return IsContractValid() && advertSystem->AdvertState() && !IsRewardAlreadyTaken(index) && IsPastReward(index);
}

int ContractSystem::GetPassedDays() const {
    return WholeDaysBetween(Current().StartTime, timeSystem->GetCurrentServerTime());
}

bool ContractSystem::IsRewardAlreadyTaken(int index) const {
    return Contains(Current().Indices, index);
}

Task<MetaUniversalResponse> ContractSystem::BuyContract(ContractContentDataDocument contractContent) {
    const auto& bankItem = GetContent<BankItemContentDataCollection>().GetValue(contractContent.bankItemLink);
    const MetaRewardResponse purchase = co_await bankHardSystem->PurchaseHardItem(bankItem, false);
    // TakeRewardDirectly checks the user's model, so the new contract must be in it once the
    // purchase completes. The answer is the reward's: an error here can follow a purchase that
    // went through.
    co_return co_await (purchase.Success() ? TakeRewardDirectly(InitialRewardIndex) : Refuse(purchase.error));
}

Task<MetaUniversalResponse> ContractSystem::TakeRewardDirectly(int index) {
    if (CanTakeRewardDirectly(index)) return metaSystem->TakeContractReward(index);
    return Refuse(fmt::format("Can't take contract reward with index = {} directly.", index));
}

Task<MetaUniversalResponse> ContractSystem::TakeRewardByAdvert(int index) {
    if (!CanTakeRewardByAdvert(index))
        return Refuse(fmt::format("Can't take contract reward with index = {} by advert.", index));
    // The index is captured by value because the lambda may run after this call has returned. The
    // check above isn't repeated then.
    return advertSystem->WatchFor([this, index] { return metaSystem->TakeContractReward(index); });
}

const ContractModel::Contract& ContractSystem::Current() const {
    return metaModel->ContractModel.CurrentContract.value();
}

}  // namespace Tavrin::Ostra::Client
