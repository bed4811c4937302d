/*
 * Finds where a bot joins the path and where it goes next; the results refer into PathPoints and
 * hold only while that list is unchanged.
 */
#include "client/battle_actors/bots/core_bot_path.h"

#include <algorithm>

#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

const CoreBotPathPoint& CoreBotPathPointContainer::GetNearestPathPoint(Vec3 position) const {
    Expect(!PathPoints.empty(), "The location has no path for bots.");
    return *std::ranges::min_element(
        PathPoints, {}, [position](const CoreBotPathPoint& point) { return glm::distance(point.Anchor, position); });
}

const CoreBotPathPoint& CoreBotPathPointContainer::GetNextPathPoint(const CoreBotPathPoint& point) const {
    // at() also throws for a link that points outside the list.
    return PathPoints.at(static_cast<std::size_t>(Random::Pick(point.NextPoints)));
}

}  // namespace Tavrin::Ostra::Client
