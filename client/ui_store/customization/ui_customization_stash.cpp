/*
 * Keeps the set being tried on consistent and turns it into the groups that are stored for each
 * outfit. A change of an item first removes its kind with all that depends on it, then settles the
 * hair, and only then tells the listeners once. The storage runs the same rules on short-lived
 * stashes of its own, so working out a group never disturbs the set on the figure. Colour previews
 * are written over the real choices, which are kept aside until they are given back.
 */
#include "client/ui_store/customization/ui_customization_stash.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/arsenal/customization_system.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

namespace {

const CustomizationItemContentDataCollection& Wardrobe() {
    return GetContent<CustomizationItemContentDataCollection>();
}

// An id that the content no longer knows is of no kind, needs nothing and carries nothing.
CustomizationType TypeOf(const std::string& itemId) {
    const auto* item = Wardrobe().TryGetValue(itemId);
    return item ? item->type : CustomizationType::None;
}

// Returned by reference, so the empty answer has to be a static list and not a temporary.
const std::vector<std::string>& Dependents(const std::string& itemId) {
    static const std::vector<std::string> None;
    const auto* dependents = Wardrobe().GetTotalDependents(itemId);
    return dependents ? *dependents : None;
}

bool Contains(const std::vector<std::string>& items, const std::string& itemId) {
    return std::ranges::find(items, itemId) != items.end();
}

std::optional<std::string> FirstOfType(const std::vector<std::string>& items, CustomizationType type) {
    const auto found = std::ranges::find_if(items, [type](const std::string& id) { return TypeOf(id) == type; });
    return found == items.end() ? std::nullopt : std::optional(*found);
}

// Stored groups and the user's worn items may name ids that have left the content; they are
// dropped before the rules run on them.
std::vector<std::string> KnownOnly(std::vector<std::string> items) {
    std::erase_if(items, [](const std::string& id) { return !Wardrobe().ContainsKey(id); });
    return items;
}

}  // namespace

// Takes the set as given, without checking hair or dependencies. The record of previews stays, so
// tried colours that are passed back in can still be undone by ClearColorFakes.
void UICustomizationStash::Refresh(std::vector<std::string> newItems, OrderedMap<std::string, int> newColorIndices) {
    items = std::move(newItems);
    colorIndices = std::move(newColorIndices);
    StashChanged.Emit();
}

void UICustomizationStash::UpdateItem(const std::string& itemId) {
    // An item already worn changes nothing, not even the hair, and emits nothing. This also
    // catches a reference into items itself, which the removal below would otherwise leave
    // dangling.
    if (Contains(items, itemId)) return;
    // For example, with outfit A and a helmet that depends on it, putting on outfit B takes off
    // both; B is added, and as no helmet is left the hair comes back.
    RemoveItemsOfType(TypeOf(itemId));
    items.push_back(itemId);
    // Comes after the item is added, because which hair fits is judged against the finished set.
    UpdateHair();
    StashChanged.Emit();
}

void UICustomizationStash::RemoveItem(CustomizationType type) {
    RemoveItemsOfType(type);
    UpdateHair();
    StashChanged.Emit();
}

void UICustomizationStash::RemoveItemsOfType(CustomizationType type) {
    // The ids are collected first, since erasing from items inside the loop would break its
    // iteration.
    std::vector<std::string> leaving;
    for (const std::string& id : items) {
        if (TypeOf(id) != type) continue;
        leaving.push_back(id);
        std::ranges::copy(Dependents(id), std::back_inserter(leaving));
    }
    for (const std::string& id : leaving) {
        // A dependent need not be worn, so an id that is not found is simply passed over.
        if (const auto found = std::ranges::find(items, id); found != items.end()) items.erase(found);
    }
}

void UICustomizationStash::UpdateHair() {
    const bool helmeted = GetActiveItemId(CustomizationType::Helmet).has_value();
    // Done before the helmet check returns, so the old hair leaves in both cases. Hair is derived,
    // not chosen: if three fit, the first in the content's order is put on, and if none fits the
    // head stays bare.
    RemoveItemsOfType(CustomizationType::Hair);
    if (helmeted) return;
    const auto hair = GetAvailableItemId(CustomizationType::Hair);
    if (!hair.empty()) items.push_back(hair.front());
}

void UICustomizationStash::UpdateColorIndex(const std::string& itemId, int colorIndex, bool fakeChange) {
    SetColorIndex(itemId, colorIndex, fakeChange);
    StashChanged.Emit();
}

void UICustomizationStash::UpdateColorIndices(const std::vector<std::string>& itemIds, int colorIndex,
                                              bool fakeChange) {
    for (const std::string& itemId : itemIds) SetColorIndex(itemId, colorIndex, fakeChange);
    StashChanged.Emit();
}

void UICustomizationStash::SetColorIndex(const std::string& itemId, int colorIndex, bool fakeChange) {
    // With a real colour 2, previews 5 and then 7 leave 2 covered and show 7, and ClearColorFakes
    // returns to 2.
    if (fakeChange) {
        // Only the first preview covers the real choice; a second one covers the first preview.
        if (!fakeColors.contains(itemId)) {
            const int* chosen = colorIndices.Find(itemId);
            coveredColors[itemId] = chosen ? std::optional(*chosen) : std::nullopt;
        }
        fakeColors[itemId] = colorIndex;
    } else {
        // A real choice ends the preview. If its cover stayed, ClearColorFakes would later put the
        // older colour back over it.
        fakeColors.erase(itemId);
        coveredColors.erase(itemId);
    }
    // Previews land here too, so FlushColorIndices shows them as if chosen; they have to be
    // cleared before the colours are sent.
    colorIndices[itemId] = colorIndex;
}

// Emits no StashChanged; listeners see the restored colours at the next change that does.
void UICustomizationStash::ClearColorFakes() {
    for (const auto& [itemId, covered] : coveredColors) {
        if (covered) {
            colorIndices[itemId] = *covered;
        } else {
            // The entry is erased and not set to 0, so the item again counts as having no colour
            // of its own.
            colorIndices.erase(itemId);
        }
    }
    coveredColors.clear();
    fakeColors.clear();
}

std::optional<std::string> UICustomizationStash::GetActiveItemId(CustomizationType type) const {
    return FirstOfType(items, type);
}

std::vector<std::string> UICustomizationStash::GetAvailableItemId(CustomizationType type) const {
    std::vector<std::string> wearable;
    for (const CustomizationItemContentDataDocument& item : Wardrobe().GetValues()) {
        if (item.type != type) continue;
        // Relies on the collection having a list for each of its own ids. An item with an empty
        // list fits any set.
        const auto* needed = Wardrobe().GetTotalDependencies(item._id);
        if (std::ranges::all_of(*needed, [this](const std::string& id) { return Contains(items, id); })) {
            wearable.push_back(item._id);
        }
    }
    return wearable;
}

std::vector<std::string> UICustomizationStorage::GetGroupForCostume(const std::string& costumeItemId) const {
    // A device that never stored the outfit starts from what the user wears, so that its helmet and pack stay on.
    UICustomizationStash group;
    group.Refresh(ReadGroup(costumeItemId).value_or(KnownOnly(metaModel.CustomizationModel.ActiveItems)), {});
    // A stored group that lacks the outfit gets it here; one that has it is left untouched.
    group.UpdateItem(costumeItemId);
    return AddAccessories(group.FlushItems());
}

void UICustomizationStorage::SetGroupForCostume(const std::string& costumeItemId,
                                                const std::vector<std::string>& group) const {
    // The head is left out, so a later change of head applies to each outfit's group.
    persistenceSystem.SetData(costumeItemId, ToJson(RemoveAccessories(group)));
}

std::vector<std::string> UICustomizationStorage::AddAccessories(const std::vector<std::string>& currentSet) const {
    UICustomizationStash copy;
    copy.Refresh(currentSet, {});
    // The head being tried on wins over the one the user wears. With neither, the set comes back
    // as it was.
    auto skin = wearer.GetActiveItemId(CustomizationType::Skin);
    if (!skin) skin = FirstOfType(metaModel.CustomizationModel.ActiveItems, CustomizationType::Skin);
    if (skin) copy.UpdateItem(*skin);
    return copy.FlushItems();
}

std::vector<std::string> UICustomizationStorage::RemoveAccessories(const std::vector<std::string>& group) {
    UICustomizationStash copy;
    copy.Refresh(group, {});
    // Removing the head takes its dependents along and picks the hair again without it;
    // AddAccessories settles the hair anew when it adds a head.
    copy.RemoveItem(CustomizationType::Skin);
    return copy.FlushItems();
}

// A value that is not an array of ids, or names nothing that the content still has, counts as never stored.
std::optional<std::vector<std::string>> UICustomizationStorage::ReadGroup(const std::string& costumeItemId) const {
    if (!persistenceSystem.HasValue(costumeItemId)) return std::nullopt;
    try {
        auto group =
            KnownOnly(FromJson<std::vector<std::string>>(persistenceSystem.GetData<std::string>(costumeItemId)));
        if (!group.empty()) return group;
    } catch (const JsonError&) {
    }
    // Reached both after a parse error and when no known id is left, so the caller falls back to
    // the worn set.
    return std::nullopt;
}

CustomizationState GetCustomizationState(const CustomizationSystem& customizationSystem,
                                         const CustomizationItemContentDataDocument& item) {
    using enum CustomizationState;
    // The order decides: an owned item of the season's pass is Available, and one not owned is
    // BattlePass even if the user has the money for it.
    if (customizationSystem.IsBoughtCustomizationItem(item)) return Available;
    if (item.useBattlePass) return BattlePass;
    return customizationSystem.CanBuyCustomizationItem(item) ? CanBuy : CantBuy;
}

}  // namespace Tavrin::Ostra::Client
