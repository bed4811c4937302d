// The rule book of the character's outfit: what can be bought and worn, and the actions themselves.
#pragma once

#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/content/customization_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

// Pairs an item's content with its type for display, next to the system that holds the rules and
// purchases for such items. The queries read the user's model and change nothing, and each action
// repeats its query before it sends a request. Init must run before anything but the static
// GetCustomizationItems.
struct UICustomizationItemModel {
    CustomizationType type = CustomizationType::None;
    // Points into the content and is not owned here; null until filled in.
    const CustomizationItemContentDataDocument* customizationItem = nullptr;
};

// Keeps no copy of what the user owns, so each answer reflects the model at the moment of the
// call.
class CustomizationSystem final : public IGameSystem {
public:
    using Content = CustomizationItemContentDataDocument;

    void Init(IGameSystemLocator& locator) override;

    // In the content's sorting order.
    static std::vector<UICustomizationItemModel> GetCustomizationItems(CustomizationType customizationType);

    bool IsBoughtCustomizationItem(const Content& content) const { return IsOwned(content._id); }
    bool IsEnoughMoneyToBuy(const Content& content) const;
    // An item already owned cannot be bought again, whatever the balance.
    bool CanBuyCustomizationItem(const Content& content) const {
        return !IsBoughtCustomizationItem(content) && IsEnoughMoneyToBuy(content);
    }
    // A colour is a position among the outfit's third-person materials.
    bool CanBuyOutfitColor(const Content& outfitContent, int index) const;
    // A question of ownership alone; money plays no part.
    bool CanUpdateCustomizationActiveItems(const std::vector<std::string>& activeItems) const;

    Task<MetaUniversalResponse> BuyCustomizationItem(const Content& content);
    Task<MetaUniversalResponse> BuyOutfitColor(const Content& outfitContent, int index);
    Task<MetaUniversalResponse> UpdateCustomizationActiveItems(const std::vector<std::string>& activeItems,
                                                               const OrderedMap<std::string, int>& colorIndices);

private:
    bool IsOwned(const std::string& itemId) const;

    // Both pointers are set by Init and are not owned.
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
