/*
 * Turns a battle season into the columns that a window draws, and passes the window's questions
 * and requests on to BattleSeasonSystem. GetActiveSeason awaits FetchActiveSeason, which picks a
 * season from the system's list or names an error key, and sends a found season through
 * TupleSeasonConvert. The record made there carries the season in SeasonInstance, and the figures
 * that take a record are worked out from that member. The model's own coroutines hold a Busy()
 * guard until they finish.
 */
#include "client/ui_social/season/ui_battle_season_window_model.h"

#include "client/core/logging/log_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/progression/battle_season_system.h"

namespace Tavrin::Ostra::Client {

UIBattleSeasonWindowModel::UIBattleSeasonWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      battleSeasonSystem(locator.GetSystem<BattleSeasonSystem>()) {}

// Pairs the passes by index: with three basic positions the columns are 0/0, 1/1 and 2/2. The
// basic pass sets the length, so further positions of the active pass would be left out, while a
// shorter active pass makes at() throw std::out_of_range.
UIBattleSeasonModel UIBattleSeasonWindowModel::TupleSeasonConvert(const BattleSeasonModel& season) {
    UIBattleSeasonModel model{.SeasonInstance = season,
                              .BasicPass = season.defaultBattlePass(),
                              .PremiumPass = season.premiumBattlePass(),
                              .UltraPass = season.ultraBattlePass(),
                              .PositionTuples = {}};
    const BattlePassModel& active = season.activeBattlePass();
    // The content gives every pass of a season as many positions as the basic one.
    for (std::size_t index = 0; index < model.BasicPass.Positions.size(); ++index)
        model.PositionTuples.push_back({model.BasicPass.Positions[index], active.Positions.at(index)});
    return model;
}

Task<ActiveSeasonFetch> FetchActiveSeason(BattleSeasonSystem* battleSeasonSystem) {
    std::vector<BattleSeasonModel> seasons;
    try {
        seasons = co_await battleSeasonSystem->GetSeasonList();
    } catch (const TaskCancelled&) {
        // Caught ahead of std::exception and thrown on, so that a cancelled load ends as cancelled
        // and is not reported as a server error.
        throw;
    } catch (const std::exception& error) {
        LogSystem::Instance().LogError(error.what());
        co_return ActiveSeasonFetch{std::nullopt, "error_server_unavailable"};
    }
    for (BattleSeasonModel& season : seasons) {
        // The first active season in list order wins. Moving it out of the vector does no harm,
        // since the coroutine returns at once and the list is not read again.
        if (battleSeasonSystem->IsSeasonActive(season.SeasonId)) co_return ActiveSeasonFetch{std::move(season), ""};
    }
    co_return ActiveSeasonFetch{std::nullopt, "window_season_over"};
}

Task<UIBattleSeasonLoad> UIBattleSeasonWindowModel::GetActiveSeason() {
    const auto busy = Busy();
    ActiveSeasonFetch fetched = co_await FetchActiveSeason(&battleSeasonSystem);
    // Season and ErrorKey exclude each other: a missing season comes with its key, a found one
    // with an empty key.
    if (!fetched.Season) co_return UIBattleSeasonLoad{std::nullopt, std::move(fetched.ErrorKey)};
    co_return UIBattleSeasonLoad{TupleSeasonConvert(*fetched.Season), ""};
}

// The reference points into the given record, so the record must outlive it. The fallback is an
// element of BasicPass.Positions and not a cell of PositionTuples, and at(0) throws when the basic
// pass has no positions.
const BattlePassPosition& UIBattleSeasonWindowModel::GetFirstNotTaken(const UIBattleSeasonModel& model) {
    const BattlePassPosition* first = BattleSeasonSystem::GetFirstNotTaken(model.SeasonInstance);
    if (!first) return model.BasicPass.Positions.at(0);
    // The season's own copy has the same pass and index as one of the record's cells: hand out that cell.
    for (const UIBattleSeasonTuple& tuple : model.PositionTuples) {
        for (const BattlePassPosition* cell : {&tuple.TopPosition, &tuple.BottomPosition}) {
            if (cell->PassId == first->PassId && cell->Index == first->Index) return *cell;
        }
    }
    return model.BasicPass.Positions.at(0);
}

// The position is taken by value, so the coroutine has its own copy while it waits, even if the
// caller's record is replaced.
Task<MetaUniversalResponse> UIBattleSeasonWindowModel::TakeSeasonReward(BattlePassPosition position) {
    const auto busy = Busy();
    co_return co_await battleSeasonSystem.TakeSeasonReward(position);
}

Task<MetaUniversalResponse> UIBattleSeasonWindowModel::BuySeasonUpgrade(BattleSeasonModel season) {
    const auto busy = Busy();
    co_return co_await battleSeasonSystem.BuySeasonUpgrade(season);
}

bool UIBattleSeasonWindowModel::CanBuySeasonUpgrade(const BattleSeasonModel& season) const {
    return battleSeasonSystem.CanBuySeasonUpgrade(season);
}

int UIBattleSeasonWindowModel::GetBattleSeasonMoney(const BattleSeasonModel& season) {
    return BattleSeasonSystem::GetBattleSeasonMoney(season);
}

int UIBattleSeasonWindowModel::GetBattleSeasonDeltaMoney(const UIBattleSeasonModel& model) {
    return BattleSeasonSystem::GetBattleSeasonDeltaMoney(model.SeasonInstance);
}

bool UIBattleSeasonWindowModel::IsMaxStageReached(const UIBattleSeasonModel& model) {
    return BattleSeasonSystem::IsMaxStageReached(model.SeasonInstance);
}

int UIBattleSeasonWindowModel::GetCurrentStageIndex(const UIBattleSeasonModel& model) {
    return BattleSeasonSystem::GetCurrentStageIndex(model.SeasonInstance);
}

int UIBattleSeasonWindowModel::GetMaxStageIndex(const UIBattleSeasonModel& model) {
    return BattleSeasonSystem::GetMaxStageIndex(model.SeasonInstance);
}

int UIBattleSeasonWindowModel::GetCurrentProgressInStage(const UIBattleSeasonModel& model) {
    return BattleSeasonSystem::GetCurrentProgressInStage(model.SeasonInstance);
}

int UIBattleSeasonWindowModel::GetMaxProgressInStage(const UIBattleSeasonModel& model) {
    return BattleSeasonSystem::GetMaxProgressInStage(model.SeasonInstance);
}

}  // namespace Tavrin::Ostra::Client
