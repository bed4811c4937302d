// A battle season with its passes, as it stood when it was fetched. Fetch it again to see a purchase or a taken
// reward.
#pragma once

#include <string>
#include <vector>

#include "common/content/progression_content.h"
#include "common/prelude.h"

namespace Tavrin::Ostra::Client {

enum class BattlePassPositionState { Taken, Available, NotAvailable };

struct BattlePassPosition {
    BattlePassItem ContentItem;
    std::string SeasonId;
    std::string PassId;
    int Index = 0;
    bool IsProgressReached = false;
    bool IsPassBought = false;
    bool IsTaken = false;

    BattlePassPositionState GetState() const;
};

struct BattlePassModel {
    std::string ContentId;
    bool IsBought = false;
    std::vector<BattlePassPosition> Positions;

    const BattlePassContentDataDocument& Content() const;
};

struct BattleSeasonModel {
    std::string SeasonId;
    std::vector<BattlePassModel> BattlePasses;  // In the content's order.
    int Progress = 0;
    std::vector<std::string> BoughtBattleStoreItems;

    const BattleSeasonContentDataDocument& Content() const;

    const BattlePassModel& defaultBattlePass() const;
    // The second and third pass; in a season with fewer, its last one.
    const BattlePassModel& premiumBattlePass() const;
    const BattlePassModel& ultraBattlePass() const;
    const BattlePassModel& activeBattlePass() const {
        return premiumBattlePass().IsBought ? premiumBattlePass() : ultraBattlePass();
    }
};

}  // namespace Tavrin::Ostra::Client
