/*
 * Counts the consumables of one type in a battle purchase reward.
 */
#include "common/meta_records/store_records.h"

#include "client/core/content/content_system.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

int MetaBattlePurchaseResponse::GetConsumableCount(const Reward& reward, ConsumableType type) {
    const auto* content = GetContent<ConsumableContentDataCollection>().TryGetValue(reward.consumable.contentId);
    // Content that is not found counts as 0, and so does another type.
    return content && content->consumableType == type ? reward.consumable.amount : 0;
}

}  // namespace Tavrin::Ostra::Client
