// What the soldier is trying on in the customization windows, and what each outfit was last worn with.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/content/customization_content.h"
#include "common/prelude.h"
#include "engine/data/ordered_map.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class PersistenceSystem;
class MetaModel;
class CustomizationSystem;

// What a card offers for an item: wearing it, buying it, the season's pass, or nothing yet.
enum class CustomizationState { Available, CanBuy, BattlePass, CantBuy };

// The set being tried on: one item of each kind, a colour for each, and which colours are only previews. It holds
// copies, so that nothing tried on reaches the user model before the server has taken it.
class UICustomizationStash {
public:
    // After every change of the set or of a colour.
    Subject<> StashChanged;

    void Refresh(std::vector<std::string> newItems, OrderedMap<std::string, int> newColorIndices);
    // Puts the item on in place of the one of its kind, with what hangs on that one; then the hair follows.
    void UpdateItem(const std::string& itemId);
    void RemoveItem(CustomizationType type);
    // A preview (`fakeChange`) covers the choice it replaces until ClearColorFakes gives it back.
    void UpdateColorIndex(const std::string& itemId, int colorIndex, bool fakeChange);
    // The same for several items, told once: an outfit is dyed with all that hangs on it in one change.
    void UpdateColorIndices(const std::vector<std::string>& itemIds, int colorIndex, bool fakeChange);
    void ClearColorFakes();

    const std::vector<std::string>& FlushItems() const { return items; }
    const OrderedMap<std::string, int>& FlushColorIndices() const { return colorIndices; }
    // The first worn item of the kind.
    std::optional<std::string> GetActiveItemId(CustomizationType type) const;
    // The items of the kind, in the content's order, that can be worn with the set.
    std::vector<std::string> GetAvailableItemId(CustomizationType type) const;

private:
    void RemoveItemsOfType(CustomizationType type);
    // No hair under a helmet; otherwise the first that the head can wear.
    void UpdateHair();
    void SetColorIndex(const std::string& itemId, int colorIndex, bool fakeChange);

    std::vector<std::string> items;
    OrderedMap<std::string, int> colorIndices;
    OrderedMap<std::string, int> fakeColors;
    // The choice that each preview covers; none where the item had no colour of its own.
    std::map<std::string, std::optional<int>> coveredColors;
};

// Remembers on the device what each outfit was worn with, the head aside: the key is the outfit's id, the value a JSON
// array of ids.
class UICustomizationStorage {
public:
    // The head of a group comes from `wearer`, what is being tried on, or else from what the user wears.
    UICustomizationStorage(PersistenceSystem& persistenceSystem, const MetaModel& metaModel,
                           const UICustomizationStash& wearer)
        : persistenceSystem(persistenceSystem), metaModel(metaModel), wearer(wearer) {}

    // The stored group, or else what the user wears with the outfit put on; always with the outfit and the head.
    std::vector<std::string> GetGroupForCostume(const std::string& costumeItemId) const;
    void SetGroupForCostume(const std::string& costumeItemId, const std::vector<std::string>& group) const;

    std::vector<std::string> AddAccessories(const std::vector<std::string>& currentSet) const;
    static std::vector<std::string> RemoveAccessories(const std::vector<std::string>& group);

private:
    std::optional<std::vector<std::string>> ReadGroup(const std::string& costumeItemId) const;

    PersistenceSystem& persistenceSystem;
    const MetaModel& metaModel;
    const UICustomizationStash& wearer;
};

// The one rule of both windows: owned, the season's pass, affordable, or out of reach.
CustomizationState GetCustomizationState(const CustomizationSystem& customizationSystem,
                                         const CustomizationItemContentDataDocument& item);

}  // namespace Tavrin::Ostra::Client
