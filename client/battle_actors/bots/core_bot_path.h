// The graph that bots walk in a location, and the curves by which they strafe and aim.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/animation/curve.h"
#include "engine/math/math.h"

namespace Tavrin::Ostra::Client {

struct CoreBotPathPoint {
    Vec3 Anchor{0};
    std::vector<int> NextPoints;  // One-way links, as positions in the container's list.
};

struct CoreBotPathPointContainer {
    Curve AimXCurve;
    Curve AimYCurve;
    Curve AimZCurve;
    Curve MovementXCurve;
    Curve MovementYCurve;
    Curve MovementZCurve;
    std::vector<CoreBotPathPoint> PathPoints;

    // The first of the nearest. Throws when there are no points.
    const CoreBotPathPoint& GetNearestPathPoint(Vec3 position) const;
    // One of those that it leads to, at random. Throws at a dead end.
    const CoreBotPathPoint& GetNextPathPoint(const CoreBotPathPoint& point) const;
};

}  // namespace Tavrin::Ostra::Client
