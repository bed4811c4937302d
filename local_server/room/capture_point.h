// The point of capture-the-point. A team that stands in it alone wears down the other's hold and then builds its own;
// once that is whole, the team scores every second until the hold is broken or contested.
#pragma once

#include "common/hub_protocol/game_hub_events.h"
#include "local_server/prelude.h"

namespace Tavrin::Ostra::LocalServer {

class CapturePoint {
public:
    static constexpr int FullHold = 100;
    static constexpr int HoldPerSecond = 20;

    const GameClientOnPointStatusResponse& Status() const { return status; }
    // None unless a team holds it whole and undisputed.
    TeamType ScoringTeam() const { return status.fullCaptured && !status.challange ? status.teamType : TeamType::None; }

    // One second with those teams inside. True if that completed a capture.
    bool Advance(bool hasTeamA, bool hasTeamB);

private:
    GameClientOnPointStatusResponse status;
};

}  // namespace Tavrin::Ostra::LocalServer
