// How rooms are run, beyond what the content says of each mode.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "common/content/content_enums.h"
#include "engine/net/peer_server.h"
#include "local_server/prelude.h"

namespace Tavrin::Ostra::LocalServer {

using RoomClock = std::chrono::steady_clock;

struct RoomRules {
    // Nobody chooses a mode, so rooms take these in turn.
    std::vector<BattleModeType> Modes = {BattleModeType::TeamDM, BattleModeType::CTP, BattleModeType::SoloDM};
    // How long the first player in a room is kept waiting for those who are still loading.
    std::chrono::milliseconds JoinPatience{30'000};
    // The beat of the countdown, the battle's clock and the capture point.
    std::chrono::milliseconds Second{1000};
    // In place of the mode's own.
    std::optional<int> BattleSeconds;
    std::optional<int> ScoreLimit;
    // A fighter who sends nothing for so long in a running battle is dropped, and paid nothing; one who has sent
    // nothing for the shorter while gives way to a newcomer when links run short.
    std::chrono::milliseconds IdleLimit{60'000};
    std::chrono::milliseconds IdleGrace{15'000};
    // What one address may take of the links, and how long a link may stay without joining when they run short.
    PeerLimits Links;
};

}  // namespace Tavrin::Ostra::LocalServer
