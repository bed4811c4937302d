/*
 * Rules shared by the features: whether a store item's price can be paid, which failures the
 * player hears of, and how to repeat a request until it succeeds.
 */
#include "client/meta_features/feature_rules.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

bool CanAffordStoreItem(const MetaModel& metaModel, const std::string& storeItemId) {
    return metaModel.IsEnoughMoney(GetContent<StoreItemContentDataCollection>().GetValue(storeItemId).prices);
}

void TellNotThrough(const MetaResponseBase& reply, const char* text) {
    if (reply.Success() || reply.error == AdvertSkippedError || !UISystem::HasInstance()) return;
    UISystem::Instance().ShowNotification(Localize(text), true);
}

void TellTakeFailed(const MetaResponseBase& reply) {
    if (IsTakenAlready(reply)) return UISystem::Instance().ShowNotification(Localize("reward_taken_already"), false);
    UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
}

// With 3 tries and a wait of 2 s, three failures cost three requests and 6 s. With 0 tries nothing
// is asked and a default-made answer is returned. The parameters are taken by value, so the
// coroutine keeps its own copies while suspended.
Task<MetaRewardResponse> PollForReward(std::function<Task<MetaRewardResponse>()> ask, int tries, Duration wait) {
    MetaRewardResponse answer;
    while (tries-- > 0) {
        answer = co_await ask();
        if (answer.Success()) break;
        co_await Delay(wait);
    }
    co_return answer;
}

}  // namespace Tavrin::Ostra::Client
