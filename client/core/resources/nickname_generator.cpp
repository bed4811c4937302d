/*
 * Builds a pool of names at Init, half read from an asset and half numbered, from which both
 * GenerateNick overloads draw at random.
 */
#include "client/core/resources/nickname_generator.h"

#include <fmt/format.h>
#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/math/random.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(NicknameGenerator);

void NicknameGenerator::Init(IGameSystemLocator& /*locator*/) {
    SetInstance();
    readyNicknames.clear();
    // Only the pair \r\n separates names, and one at the end of the file leaves an empty last
    // entry.
    for (const auto line : ReadAsset("nicknames.txt") | std::views::split(std::string_view("\r\n"))) {
        readyNicknames.emplace_back(line.begin(), line.end());
    }
    const std::size_t count = readyNicknames.size();
    // Adds as many names as the file gave: after 3 entries come Player_3, Player_4 and Player_5.
    for (std::size_t number = count; number < 2 * count; ++number) {
        readyNicknames.push_back(fmt::format("Player_{}", number));
    }
}

std::string NicknameGenerator::GenerateNick() const {
    return Random::Pick(readyNicknames);
}

std::string NicknameGenerator::GenerateNick(const std::set<std::string>& taken) const {
    std::vector<std::string> free;
    std::ranges::copy_if(readyNicknames, std::back_inserter(free),
                         [&taken](const std::string& name) { return !name.empty() && !taken.contains(name); });
    // Once every name is taken, the whole pool is drawn from again, so a duplicate can come back.
    return free.empty() ? GenerateNick() : Random::Pick(free);
}

}  // namespace Tavrin::Ostra::Client
