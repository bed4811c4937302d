/*
 * Works out whether an item of the season's shop can be bought and sends the purchase to the meta
 * server. GetState and BattleSoftPurchase both rely on CanBuy, so the state shown and the check
 * before buying follow the same rule.
 */
#include "client/meta_features/store/battle_store_system.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/progression/battle_season_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(BattleStoreSystem);

const BattleStoreItemContentDataDocument& UIBattleSeasonStoreItemModel::Content() const {
    return GetContent<BattleStoreItemContentDataCollection>().GetValue(ContentId);
}

void BattleStoreSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
}

BattleStoreItemState BattleStoreSystem::GetState(const BattleSeasonModel& season,
                                                 const UIBattleSeasonStoreItemModel& item) {
    // The order matters: a bought item stays Bought even when it is not active, and the price is
    // looked at last.
    if (item.IsBought) return BattleStoreItemState::Bought;
    if (!item.IsActive) return BattleStoreItemState::NotAvailable;
    return CanBuy(season, item.Content()) ? BattleStoreItemState::CanBuy : BattleStoreItemState::CantBuy;
}

bool BattleStoreSystem::CanBuy(const BattleSeasonModel& season, const BattleStoreItemContentDataDocument& item) {
    // Prices are negative, so -30 with 30 season money gives 0 and can be bought, while 29 gives
    // -1 and can't.
    return std::int64_t{BattleSeasonSystem::GetBattleSeasonMoney(season)} + item.price >= 0;
}

Task<MetaUniversalResponse> BattleStoreSystem::BattleSoftPurchase(const BattleSeasonModel& season,
                                                                  const BattleStoreItemContentDataDocument& item) {
    // A refusal is returned as a task and does not reach the server.
    if (!CanBuy(season, item)) return Refuse(fmt::format("Can't make battle soft purchase: {}.", item._id));
    return metaSystem->BattleSoftPurchase(season.SeasonId, item._id);
}

}  // namespace Tavrin::Ostra::Client
