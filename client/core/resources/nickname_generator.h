// Hands out player-like names for bots.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

class NicknameGenerator final : public IGameSystem, public ActiveInstance<NicknameGenerator> {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { ClearInstance(); }

    // Names may repeat.
    std::string GenerateNick() const;
    // One of the names not taken yet, while there are any; never an empty one where another is left.
    std::string GenerateNick(const std::set<std::string>& taken) const;

private:
    std::vector<std::string> readyNicknames;
};

}  // namespace Tavrin::Ostra::Client
