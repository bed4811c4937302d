/*
 * Works out, while the collection is built, which items each item needs and which need it, through
 * any number of steps. The dependencies are walked first, because that walk is the one that stops
 * at a cycle. The getters afterwards only look up the stored results.
 */
#include "common/content/customization_content.h"

#include <algorithm>
#include <iterator>

namespace Tavrin::Ostra::Client {

namespace {

// An item is listed once for each way that leads to it, so shared dependencies double the lists at every step.
constexpr std::size_t MaxDependencies = 1000;

}  // namespace

CustomizationItemContentDataCollection::CustomizationItemContentDataCollection(
    std::vector<CustomizationItemContentDataDocument> list)
    : ContentDataCollection(std::move(list)) {
    // The pointers stored here stay valid because documents is not changed after the base
    // constructor has filled it.
    for (const auto& item : documents) {
        customizationItemMap[item.type].push_back(&item);
        totalDependenciesMap[item._id] = CalculateTotalDependencies(item._id, 0);
    }
    // Only now is the graph known to have no cycle.
    for (const auto& item : documents) totalDependentsMap[item._id] = CalculateTotalDependents(item._id);
}

CustomizationItemContentDataCollection::DocumentList CustomizationItemContentDataCollection::GetItemsByType(
    CustomizationType type) const {
    // Gives a copy of the list, empty for a type that has no items.
    return FindIn(customizationItemMap, type);
}

const std::vector<std::string>* CustomizationItemContentDataCollection::GetTotalDependencies(
    const std::string& itemId) const {
    // Once the id is known, at() can't fail: the constructor made an entry for every document,
    // even one with no dependencies.
    return ContainsKey(itemId) ? &totalDependenciesMap.at(itemId) : nullptr;
}

const std::vector<std::string>* CustomizationItemContentDataCollection::GetTotalDependents(
    const std::string& itemId) const {
    return ContainsKey(itemId) ? &totalDependentsMap.at(itemId) : nullptr;
}

std::vector<std::string> CustomizationItemContentDataCollection::CalculateTotalDependencies(const std::string& itemId,
                                                                                            std::size_t depth) const {
    // With n documents a chain without repeats ends at depth n - 1, so going past n proves a
    // cycle. A single item that names itself passes at depths 0 and 1 and throws at 2.
    if (depth > documents.size()) throw std::runtime_error("item '" + itemId + "' depends on itself");
    std::vector<std::string> total;
    // GetValue throws for a dependency that is not in the list.
    for (const std::string& dependency : GetValue(itemId).dependencies) {
        // Each dependency is followed at once by its own. If A needs B and C, and both need D, the
        // result for A is B, D, C, D.
        total.push_back(dependency);
        std::ranges::move(CalculateTotalDependencies(dependency, depth + 1), std::back_inserter(total));
        if (total.size() > MaxDependencies) throw std::runtime_error("item '" + itemId + "' depends on too much");
    }
    return total;
}

std::vector<std::string> CustomizationItemContentDataCollection::CalculateTotalDependents(
    const std::string& itemId) const {
    // This walk has no depth limit of its own and would not end on a cycle.
    std::vector<std::string> total;
    for (const auto& item : documents) {
        // An item that names itemId twice is still added once here, whereas the dependencies walk
        // would list itemId twice for it.
        if (std::ranges::count(item.dependencies, itemId) == 0) continue;
        total.push_back(item._id);
        std::ranges::move(CalculateTotalDependents(item._id), std::back_inserter(total));
    }
    return total;
}

}  // namespace Tavrin::Ostra::Client
