// Where the servers are, which location is fought on, and the switches that skip parts of the usual road.
#pragma once

#include <optional>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/net/url.h"

namespace Tavrin::Ostra::Client {

class RuntimeConfigurationSystem final : public IGameSystem {
public:
    std::optional<Url> MetaServerAddress;
    std::optional<Url> MasterServerAddress;
    std::optional<Url> GameServerAddress;
    std::string BattleScene;
    bool IgnoreMasterServer = false;
    bool IgnoreVersionCheck = false;
    bool IgnoreMatchmaker = false;
    bool IgnoreSinglePlayer = false;
};

}  // namespace Tavrin::Ostra::Client
