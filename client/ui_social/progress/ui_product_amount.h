// How a reward's amount of one product is written on a card: the figure with the icon of what it counts, as the
// prices are, so that "600" reads as six hundred silver and "3" as three grenades.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrin::Ostra::Client {

// "1 500<sprite name=silver>"; a product without an icon of its own (a weapon, a skin) keeps the figure alone, and one
// that the content does not know has no text.
std::optional<std::string> ProductAmountText(const std::string& productKey, std::int64_t amount);

}  // namespace Tavrin::Ostra::Client
