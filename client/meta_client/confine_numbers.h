// Brings every whole number of a reply into a range in which the client can add or subtract two of them unchecked.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/prelude.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

inline constexpr int LargestAmount = 1'000'000'000;
// Some thirty thousand years, in milliseconds.
inline constexpr std::int64_t LargestTime = 1'000'000'000'000'000;

// Clamped and not refused, since a server may well write the largest integer for "no limit" or "never".
template <class T>
void ConfineNumbers(T& value) {
    if constexpr (std::same_as<T, int>) {
        value = std::clamp(value, -LargestAmount, LargestAmount);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        value = std::clamp(value, -LargestTime, LargestTime);
    } else if constexpr (Record<T>) {
        ForEachField(value, [](std::string_view, auto& field) { ConfineNumbers(field); });
    } else if constexpr (detail::JsonMap<T>) {
        for (auto& [key, member] : value) ConfineNumbers(member);
    } else if constexpr (detail::IsInstanceOf<T, std::vector>) {
        for (auto& item : value) ConfineNumbers(item);
    } else if constexpr (detail::IsInstanceOf<T, std::optional>) {
        if (value) ConfineNumbers(*value);
    }
}

}  // namespace Tavrin::Ostra::Client
