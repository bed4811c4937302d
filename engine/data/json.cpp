/*
 * Tracks the keys and indexes leading to the value being read; an exception skips Leave, so
 * ThrowWithPath still finds the path of the failing field.
 */
#include "engine/data/json.h"

#include <fmt/format.h>

namespace engine::detail {

void JsonReader::ExpectObject(const Json& json) {
    // Called only for its type check; the result is dropped.
    json.Members();
}

void JsonReader::Enter(std::string_view key, std::size_t index) {
    path.emplace_back(key, index);
}

void JsonReader::Leave() {
    path.pop_back();
}

void JsonReader::ThrowWithPath(const JsonError& error) const {
    std::string where;
    for (const auto& [key, index] : path) {
        where += key.empty() ? fmt::format("[{}]", index) : fmt::format("{}{}", where.empty() ? "" : ".", key);
    }
    throw JsonError(where.empty() ? error.what() : fmt::format("{}: {}", where, error.what()));
}

}  // namespace engine::detail
