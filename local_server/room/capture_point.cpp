/*
 * Moves the hold on the point, one second at a time, toward the team that stands there alone.
 */
#include "local_server/room/capture_point.h"

#include <algorithm>

namespace Tavrin::Ostra::LocalServer {

bool CapturePoint::Advance(bool hasTeamA, bool hasTeamB) {
    status.challange = hasTeamA && hasTeamB;
    if (hasTeamA == hasTeamB) return false;

    const TeamType present = hasTeamA ? TeamType::TeamA : TeamType::TeamB;
    if (status.teamType == TeamType::None) status.teamType = present;
    status.point =
        std::clamp(status.point + (status.teamType == present ? HoldPerSecond : -HoldPerSecond), 0, FullHold);
    // From 20, a second of the enemy alone brings 0 and no owner; his next one claims the point at
    // 20.
    if (status.point == 0) status.teamType = TeamType::None;
    const bool wasWhole = std::exchange(status.fullCaptured, status.point == FullHold);
    return status.fullCaptured && !wasWhole;
}

}  // namespace Tavrin::Ostra::LocalServer
