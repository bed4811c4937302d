/*
 * Keeps the map from a document's id to its place. The typed collection calls AddId once for each
 * document in list order, so the place found here is also the index into its vector.
 */
#include "common/content/content_data_collection.h"

#include <fmt/format.h>

#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

bool ContentDataCollectionBase::ContainsKey(const std::string& id) const {
    return lookUpById.contains(id);
}

void ContentDataCollectionBase::AddId(const std::string& id) {
    // The size is read before the insertion, so the first id gets 0 and the second 1. A repeated
    // id leaves the map unchanged and throws.
    if (!lookUpById.emplace(id, lookUpById.size()).second) ThrowRepeated("_id", id);
}

std::size_t ContentDataCollectionBase::PositionOf(const std::string& id) const {
    const auto found = lookUpById.find(id);
    if (found == lookUpById.end()) throw std::runtime_error(fmt::format("No content document has the id '{}'", id));
    return found->second;
}

std::size_t ContentDataCollectionBase::RandomPosition() const {
    if (lookUpById.empty()) throw std::runtime_error("An empty content list has no document to draw");
    return engine::Random::Range(0, static_cast<int>(lookUpById.size()));
}

void ContentDataCollectionBase::ThrowRepeated(std::string_view field, const std::string& id) {
    throw std::runtime_error(fmt::format("document '{}' repeats the {} of an earlier one", id, field));
}

}  // namespace Tavrin::Ostra::Client
