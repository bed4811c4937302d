// The season's own shop, paid with the progress earned beyond the last stage.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

// CantBuy means that the item is on sale but the season's money falls short; NotAvailable says
// nothing about the money.
enum class BattleStoreItemState { Bought, CanBuy, CantBuy, NotAvailable };

struct UIBattleSeasonStoreItemModel {
    // The key by which Content() finds the item in BattleStoreItemContentDataCollection.
    std::string ContentId;
    bool IsBought = false;
    bool IsActive = false;  // The season has reached its last stage.

    // Looked up anew on each call, so the model itself holds no price.
    const BattleStoreItemContentDataDocument& Content() const;
};

class BattleStoreSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    // This and CanBuy work from their arguments and the content alone, so they can be used without
    // Init.
    static BattleStoreItemState GetState(const BattleSeasonModel& season, const UIBattleSeasonStoreItemModel& item);
    static bool CanBuy(const BattleSeasonModel& season, const BattleStoreItemContentDataDocument& item);
    Task<MetaUniversalResponse> BattleSoftPurchase(const BattleSeasonModel& season,
                                                   const BattleStoreItemContentDataDocument& item);

private:
    // Null until Init, which therefore has to come before BattleSoftPurchase.
    MetaSystem* metaSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
