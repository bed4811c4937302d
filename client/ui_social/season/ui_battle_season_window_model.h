// The battle season as the season window shows it: the basic pass's positions over those of the pass bought on top
// of it, and the window's requests. The rules themselves are BattleSeasonSystem's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

class BattleSeasonSystem;

// One column of the track.
struct UIBattleSeasonTuple {
    BattlePassPosition TopPosition;     // The basic pass's.
    BattlePassPosition BottomPosition;  // The same index of the active pass.
};

struct UIBattleSeasonModel {
    BattleSeasonModel SeasonInstance;
    BattlePassModel BasicPass;
    BattlePassModel PremiumPass;
    BattlePassModel UltraPass;
    // One for each position of the basic pass, in index order.
    std::vector<UIBattleSeasonTuple> PositionTuples;
};

// The season that runs now, or the key of the text that says why there is none: no season runs, or the list could
// not be had.
struct ActiveSeasonFetch {
    std::optional<BattleSeasonModel> Season;
    std::string ErrorKey;
};
// The system lives as long as the application.
Task<ActiveSeasonFetch> FetchActiveSeason(BattleSeasonSystem* battleSeasonSystem);

// What a load of the season came to: the season, or the key of the text that says why there is none.
struct UIBattleSeasonLoad {
    std::optional<UIBattleSeasonModel> Season;
    std::string ErrorKey;
};

class UIBattleSeasonWindowModel final : public UIWindowModelAsync {
public:
    // The highlight of the season's figures, as rich text takes it: "<color=#{0}>{1}</color>".
    static constexpr std::string_view ActiveColor = "FFAF00";

    explicit UIBattleSeasonWindowModel(IGameSystemLocator& locator);

    // The bottom row is the premium pass once it is bought, and the ultra pass otherwise.
    static UIBattleSeasonModel TupleSeasonConvert(const BattleSeasonModel& season);
    // Asks the server for the season that runs now; none when no season runs or the list cannot be had.
    Task<UIBattleSeasonLoad> GetActiveSeason();
    // The first position not taken, or the basic pass's first position when all are taken.
    static const BattlePassPosition& GetFirstNotTaken(const UIBattleSeasonModel& model);

    Task<MetaUniversalResponse> TakeSeasonReward(BattlePassPosition position);
    Task<MetaUniversalResponse> BuySeasonUpgrade(BattleSeasonModel season);
    bool CanBuySeasonUpgrade(const BattleSeasonModel& season) const;

    static int GetBattleSeasonMoney(const BattleSeasonModel& season);
    static int GetBattleSeasonDeltaMoney(const UIBattleSeasonModel& model);
    static bool IsMaxStageReached(const UIBattleSeasonModel& model);
    static int GetCurrentStageIndex(const UIBattleSeasonModel& model);
    static int GetMaxStageIndex(const UIBattleSeasonModel& model);
    static int GetCurrentProgressInStage(const UIBattleSeasonModel& model);
    // -1 once every position is reached.
    static int GetMaxProgressInStage(const UIBattleSeasonModel& model);

    IGameSystemLocator& GameSystemLocator;
    Client::TimeSystem& TimeSystem;
    Client::MetaModel& MetaModel;

private:
    BattleSeasonSystem& battleSeasonSystem;
};

}  // namespace Tavrin::Ostra::Client
