// The shape that all feature rules share: check locally, then either refuse or ask the server.
#pragma once

#include <functional>
#include <string>

#include "client/core/logging/log_system.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

inline constexpr char AdvertSkippedError[] = "Advert was skipped.";

// Logs why an action was not sent, and answers with it.
template <class Response = MetaUniversalResponse>
Task<Response> Refuse(std::string reason) {
    LogSystem::Instance().LogError(reason);
    if constexpr (std::is_same_v<Response, bool>) {
        co_return false;
    } else {
        co_return SimpleUIUtils::GetErrorResponse<Response>(reason);
    }
}

bool CanAffordStoreItem(const MetaModel& metaModel, const std::string& storeItemId);

// A purchase, or a reward paid for with a video, that did not go through is told to the player (by the text of that
// key); one that he called off, as a video closed early, is not, and neither is a success.
void TellNotThrough(const MetaResponseBase& reply, const char* text = "bank_purchase_not_through");
// A take of a reward that failed: one that the server had paid already is told as such (the model has caught up with
// it, and the window shows it taken), any other as the server not being available.
void TellTakeFailed(const MetaResponseBase& reply);

// Payments and adverts reach the server by another road, so the client asks until they have arrived. Every failed try
// is followed by the wait; the result is the last answer.
Task<MetaRewardResponse> PollForReward(std::function<Task<MetaRewardResponse>()> ask, int tries, Duration wait);

}  // namespace Tavrin::Ostra::Client
