// Searches in the user model's lists.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>

namespace Tavrin::Ostra::Client {

// The first model whose field has the value; null when there is none.
template <class Models, class Field, class Value>
std::ranges::range_value_t<Models> FindModel(const Models& models, Field field, const Value& value) {
    const auto found = std::ranges::find(models, value, field);
    return found == models.end() ? nullptr : *found;
}

template <class Items, class Value, class Field = std::identity>
bool Contains(const Items& items, const Value& value, Field field = {}) {
    return std::ranges::find(items, value, field) != items.end();
}

}  // namespace Tavrin::Ostra::Client
