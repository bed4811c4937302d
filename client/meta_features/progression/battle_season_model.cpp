/*
 * Derives reward states and finds passes within a fetched season. The models hold ids and look
 * their content up on each call. The default pass is found by its content id, the premium and
 * ultra ones by their place.
 */
#include "client/meta_features/progression/battle_season_model.h"

#include <algorithm>

#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

namespace {

// With two passes, place 2 becomes min(2, 1) = 1, the same pass as premium. With none, size() - 1
// wraps to a huge number, the place stays as it was and at() throws.
const BattlePassModel& PassAt(const std::vector<BattlePassModel>& passes, std::size_t place) {
    return passes.at(std::min(place, passes.size() - 1));
}

}  // namespace

BattlePassPositionState BattlePassPosition::GetState() const {
    // Taken is tested first, so a collected reward never shows as available again.
    if (IsTaken) return BattlePassPositionState::Taken;
    return IsPassBought && IsProgressReached ? BattlePassPositionState::Available
                                             : BattlePassPositionState::NotAvailable;
}

const BattlePassContentDataDocument& BattlePassModel::Content() const {
    return GetContent<BattlePassContentDataCollection>().GetValue(ContentId);
}

const BattleSeasonContentDataDocument& BattleSeasonModel::Content() const {
    return GetContent<BattleSeasonContentDataCollection>().GetValue(SeasonId);
}

const BattlePassModel& BattleSeasonModel::defaultBattlePass() const {
    const auto pass = std::ranges::find(BattlePasses, Content().defaultPassId, &BattlePassModel::ContentId);
    Expect(pass != BattlePasses.end(), "The season lacks its default pass.");
    return *pass;
}

const BattlePassModel& BattleSeasonModel::premiumBattlePass() const {
    return PassAt(BattlePasses, 1);
}

const BattlePassModel& BattleSeasonModel::ultraBattlePass() const {
    return PassAt(BattlePasses, 2);
}

}  // namespace Tavrin::Ostra::Client
