/*
 * Builds the line in a fixed order: money, consumable, weapon, customization item. Each helper
 * turns a type or content id into a localized name and returns an empty string when it has none.
 * DescribeReward drops empty names in one place, so unknown content leaves no gap or stray comma.
 */
#include "client/ui_shared/rewards/reward_summary.h"

#include <optional>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "common/content/customization_content.h"
#include "common/content/store_content.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {
namespace {

// Every type other than Gold is named as silver, so a new money type needs its own case here.
std::string MoneyName(MoneyType type) {
    return Localize(type == MoneyType::Gold ? "product_gold" : "product_silver");
}

std::string ConsumableName(const std::string& contentId) {
    const auto* content = GetContent<ConsumableContentDataCollection>().TryGetValue(contentId);
    if (!content) return {};
    switch (content->consumableType) {
        case ConsumableType::Grenade:
            return Localize("product_grenade");
        case ConsumableType::Medkit:
            return Localize("product_medkit");
        case ConsumableType::Armor:
            return Localize("product_armor");
        // Known content without a nameable type ends in the same empty name as an unknown id.
        case ConsumableType::None:
            break;
    }
    return {};
}

std::string WeaponName(const std::string& contentId) {
    const auto* content = GetContent<WeaponContentDataCollection>().TryGetValue(contentId);
    return content ? Localize(content->weaponNameKey) : "";
}

std::string CustomizationName(const std::string& contentId) {
    const auto* content = GetContent<CustomizationItemContentDataCollection>().TryGetValue(contentId);
    return content ? Localize(content->itemNameCode) : "";
}

}  // namespace

std::string DescribeReward(const UserReward& reward) {
    std::vector<std::string> parts;
    // Without an amount the name stands alone, as for weapons and customization items; with 50 it
    // becomes "name +50".
    const auto add = [&parts](const std::string& name, std::optional<int> amount = std::nullopt) {
        if (name.empty()) return;
        parts.push_back(amount ? fmt::format("{} +{}", name, *amount) : name);
    };
    for (const auto& [type, amount] : reward.money) {
        // Zero and negative amounts are left out, so the plus sign is always true.
        if (amount > 0) add(MoneyName(type), amount);
    }
    if (reward.consumable && reward.consumable->amount > 0) {
        add(ConsumableName(reward.consumable->contentId), reward.consumable->amount);
    }
    if (reward.weapon) add(WeaponName(reward.weapon->contentId));
    // Needs no check of its own: an id with no content gives an empty name, which add drops.
    add(CustomizationName(reward.customizationAvailableItem));
    // With no parts, the join gives an empty string.
    return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace Tavrin::Ostra::Client
