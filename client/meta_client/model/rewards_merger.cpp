/*
 * Adds up rewards by folding each one into an initially empty sum. Money is summed per type and
 * medkits by amount; any other content in an added reward ends the merge with an exception.
 */
#include "client/meta_client/model/rewards_merger.h"

#include <stdexcept>

#include "client/core/content/content_system.h"
#include "common/content/store_content.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

UserReward RewardsMerger::Merge(const std::vector<UserReward>& rewards) {
    UserReward sum;
    for (const UserReward& reward : rewards) MergePair(sum, reward);
    return sum;
}

UserReward& RewardsMerger::MergePair(UserReward& a, const UserReward& b) {
    // A type that the sum lacks starts from zero, so 100 and then 50 of one type give 150.
    for (const auto& [type, amount] : b.money) a.money[type] += amount;
    if (b.consumable) {
        const ConsumableType type =
            GetContent<ConsumableContentDataCollection>().GetValue(b.consumable->contentId).consumableType;
        if (type != ConsumableType::Medkit) {
            throw std::runtime_error(fmt::format("Unable to merge consumable with type {}.", EnumName(type)));
        }
        // Amounts add up, 2 and 3 giving 5, but the content id kept is that of the reward merged
        // last.
        a.consumable = {b.consumable->contentId, b.consumable->amount + (a.consumable ? a.consumable->amount : 0)};
    }
    Expect(b.customizationAvailableItem.empty(), "Unable to merge customizationAvailableItem.");
    Expect(!b.weapon, "Unable to merge weapon.");
    Expect(!b.chest, "Unable to merge chest.");
    return a;
}

}  // namespace Tavrin::Ostra::Client
