// The rules of the seasonal battle pass. It keeps no season of its own: every fetch builds fresh models.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class BattleSeasonSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    // Throws when the request fails or names unknown content.
    Task<std::vector<BattleSeasonModel>> GetSeasonList();
    // Nothing when no season runs, and when anything fails.
    Task<std::optional<BattleSeasonModel>> GetActiveSeason();
    bool IsSeasonActive(const std::string& seasonId) const;

    static BattlePassPositionState GetState(const BattlePassPosition& position) { return position.GetState(); }
    bool CanTakeSeasonReward(const BattlePassPosition& position) const;
    Task<MetaUniversalResponse> TakeSeasonReward(const BattlePassPosition& position);

    bool IsEnoughMoneyToBuy(const std::string& storeItemLink) const;
    bool CanBuyBattlePass(const BattlePassModel& pass) const {
        return IsEnoughMoneyToBuy(pass.Content().storeItemLink);
    }
    bool CanBuySeasonUpgrade(const BattleSeasonModel& season) const {
        return IsEnoughMoneyToBuy(season.Content().upgradeStoreItemLink);
    }
    Task<MetaUniversalResponse> BuyBattlePass(const BattlePassModel& pass);
    Task<MetaUniversalResponse> BuySeasonUpgrade(const BattleSeasonModel& season);

    // Null when everything is taken.
    static const BattlePassPosition* GetFirstNotTaken(const BattleSeasonModel& season);
    static bool CheckForNotifications(const BattleSeasonModel& season);
    static bool HasBattlePassNotifications(const BattlePassModel& pass);

    // The stages are the positions of the default pass. Before the first one the stage is -1 and starts at 0 progress.
    static int GetCurrentStageIndex(const BattleSeasonModel& season);
    static int GetMaxStageIndex(const BattleSeasonModel& season);
    static bool IsMaxStageReached(const BattleSeasonModel& season);
    static int GetCurrentProgressInStage(const BattleSeasonModel& season);
    // -1 at the last stage.
    static int GetMaxProgressInStage(const BattleSeasonModel& season);
    // The season's currency: the progress beyond the last stage.
    static int GetBattleSeasonMoney(const BattleSeasonModel& season);
    // The progress that a season upgrade adds.
    static int GetBattleSeasonDeltaMoney(const BattleSeasonModel& season);

private:
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
    TimeSystem* timeSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
