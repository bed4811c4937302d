/*
 * Joins the server's season list with the content into season models, and answers what the player
 * can take, buy or see as progress. ConvertSeason and ConvertPass build the models for
 * GetSeasonList, from which GetActiveSeason picks the first running season. The static helpers
 * compute from such a model alone, while the checks for taking and buying also need the server
 * time or the user's model. A request is sent only after its local check passes, and the season
 * passed in is not updated by it.
 */
#include "client/meta_features/progression/battle_season_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(BattleSeasonSystem);

namespace {

using ServerSeason = MetaSeasonsListResponse::BattleSeason;

// The content decides which positions exist; the server adds what is bought and taken. A pass
// missing from the server's list still gets all its positions, as not bought.
BattlePassModel ConvertPass(const ServerSeason& season, const std::string& passId) {
    const auto bought = std::ranges::find(season.passes, passId, &MetaSeasonsListResponse::BattlePass::contentId);
    BattlePassModel pass{passId, bought != season.passes.end(), {}};
    for (const BattlePassItem& item : pass.Content().passItems) {
        // The place in the content's list identifies a reward: the server's taken rewards are
        // matched by it and TakeSeasonReward sends it back. Skipping an item here would shift
        // every later reward.
        const int index = static_cast<int>(pass.Positions.size());
        // Progress equal to the requirement is enough. IsTaken tests IsBought first because bought
        // is the end iterator for a pass that isn't owned and must not be dereferenced.
        pass.Positions.push_back({.ContentItem = item,
                                  .SeasonId = season.seasonId,
                                  .PassId = passId,
                                  .Index = index,
                                  .IsProgressReached = season.progress >= item.progressRequired,
                                  .IsPassBought = pass.IsBought,
                                  .IsTaken = pass.IsBought && Contains(bought->rewards, index)});
    }
    return pass;
}

BattleSeasonModel ConvertSeason(const ServerSeason& season) {
    BattleSeasonModel model{season.seasonId, {}, season.progress, season.battleStoreItems};
    for (const std::string& passId : model.Content().battlePasses)
        model.BattlePasses.push_back(ConvertPass(season, passId));
    return model;
}

const BattlePassPosition* FirstNotTaken(const BattlePassModel& pass) {
    const auto position = std::ranges::find(pass.Positions, false, &BattlePassPosition::IsTaken);
    return position == pass.Positions.end() ? nullptr : &*position;
}

// The total progress at which a stage begins, not its length. With requirements 100, 250 and 450,
// stage 1 begins at 250. A stage past the last one makes at() throw.
int Threshold(const BattleSeasonModel& season, int stage) {
    return stage < 0 ? 0 : season.defaultBattlePass().Positions.at(stage).ContentItem.progressRequired;
}

}  // namespace

void BattleSeasonSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
    timeSystem = &locator.GetSystem<TimeSystem>();
}

Task<std::vector<BattleSeasonModel>> BattleSeasonSystem::GetSeasonList() {
    const MetaSeasonsListResponse answer = co_await metaSystem->GetSeasonList();
    Expect(answer.Success(), answer.error);
    std::vector<BattleSeasonModel> seasons;
    for (const ServerSeason& season : answer.seasons) seasons.push_back(ConvertSeason(season));
    co_return seasons;
}

Task<std::optional<BattleSeasonModel>> BattleSeasonSystem::GetActiveSeason() {
    try {
        for (const BattleSeasonModel& season : co_await GetSeasonList()) {
            if (IsSeasonActive(season.SeasonId)) co_return season;
        }
    } catch (const TaskCancelled&) {
        // Cancellation is passed on, so that it isn't mistaken for "no active season" by the
        // handler below.
        throw;
    } catch (const std::exception& error) {
        LogSystem::Instance().LogError(error.what());
    }
    co_return std::nullopt;
}

bool BattleSeasonSystem::IsSeasonActive(const std::string& seasonId) const {
    return GetContent<BattleSeasonContentDataCollection>().GetValue(seasonId).IsActiveAt(
        timeSystem->GetCurrentServerTime());
}

bool BattleSeasonSystem::CanTakeSeasonReward(const BattlePassPosition& position) const {
    return IsSeasonActive(position.SeasonId) && position.GetState() == BattlePassPositionState::Available;
}

Task<MetaUniversalResponse> BattleSeasonSystem::TakeSeasonReward(const BattlePassPosition& position) {
    // This is no coroutine, so the check runs at the call and not when the task is awaited.
    if (!CanTakeSeasonReward(position)) return Refuse("Can't take season reward.");
    return metaSystem->TakeSeasonReward(position.SeasonId, position.PassId, position.Index);
}

bool BattleSeasonSystem::IsEnoughMoneyToBuy(const std::string& storeItemLink) const {
    return CanAffordStoreItem(*metaModel, storeItemLink);
}

Task<MetaUniversalResponse> BattleSeasonSystem::BuyBattlePass(const BattlePassModel& pass) {
    if (!CanBuyBattlePass(pass)) return Refuse("Can't buy battle pass.");
    return metaSystem->SoftPurchase(pass.Content().storeItemLink);
}

Task<MetaUniversalResponse> BattleSeasonSystem::BuySeasonUpgrade(const BattleSeasonModel& season) {
    if (!CanBuySeasonUpgrade(season)) return Refuse("Can't buy battle season upgrade.");
    return metaSystem->SoftPurchase(season.Content().upgradeStoreItemLink);
}

// The result points into the season passed in, so that season must outlive it.
const BattlePassPosition* BattleSeasonSystem::GetFirstNotTaken(const BattleSeasonModel& season) {
    const BattlePassPosition* free = FirstNotTaken(season.defaultBattlePass());
    // An active pass that isn't bought is left out; its rewards would otherwise count as not
    // taken.
    const BattlePassPosition* paid =
        season.activeBattlePass().IsBought ? FirstNotTaken(season.activeBattlePass()) : nullptr;
    // The lower index wins and a tie goes to the free pass: free 3 and paid 1 give paid, 2 and 2
    // give free. When free is null, paid is returned, which may be null too.
    return !free || (paid && paid->Index < free->Index) ? paid : free;
}

bool BattleSeasonSystem::CheckForNotifications(const BattleSeasonModel& season) {
    // The active pass needs no IsBought test: positions of a pass that isn't bought are never
    // Available.
    return HasBattlePassNotifications(season.defaultBattlePass()) ||
           HasBattlePassNotifications(season.activeBattlePass());
}

bool BattleSeasonSystem::HasBattlePassNotifications(const BattlePassModel& pass) {
    return Contains(pass.Positions, BattlePassPositionState::Available, &BattlePassPosition::GetState);
}

// Counts up while the next stage's requirement is met. With requirements 100, 250 and 450,
// progress 99 gives -1, 100 gives 0 and 300 gives 1. The bound is tested first, so Threshold isn't
// asked for a stage beyond the last.
int BattleSeasonSystem::GetCurrentStageIndex(const BattleSeasonModel& season) {
    int stage = -1;
    while (stage < GetMaxStageIndex(season) && season.Progress >= Threshold(season, stage + 1)) ++stage;
    return stage;
}

int BattleSeasonSystem::GetMaxStageIndex(const BattleSeasonModel& season) {
    // The cast comes before the subtraction, so a pass without positions gives -1.
    return static_cast<int>(season.defaultBattlePass().Positions.size()) - 1;
}

bool BattleSeasonSystem::IsMaxStageReached(const BattleSeasonModel& season) {
    return GetCurrentStageIndex(season) == GetMaxStageIndex(season);
}

int BattleSeasonSystem::GetCurrentProgressInStage(const BattleSeasonModel& season) {
    // With requirements 100, 250 and 450, progress 300 is in stage 1 and gives 300 - 250 = 50.
    return season.Progress - Threshold(season, GetCurrentStageIndex(season));
}

int BattleSeasonSystem::GetMaxProgressInStage(const BattleSeasonModel& season) {
    // The last stage has no next threshold, and asking for one would throw.
    if (IsMaxStageReached(season)) return -1;
    const int stage = GetCurrentStageIndex(season);
    return Threshold(season, stage + 1) - Threshold(season, stage);
}

int BattleSeasonSystem::GetBattleSeasonMoney(const BattleSeasonModel& season) {
    // With a last requirement of 450, progress 500 gives 50. Progress 300 would give -150, which
    // max turns into 0.
    return std::max(0, season.Progress - Threshold(season, GetMaxStageIndex(season)));
}

int BattleSeasonSystem::GetBattleSeasonDeltaMoney(const BattleSeasonModel& season) {
    // At the last stage the step before it is used: with requirements 100, 250 and 450, stage 2
    // becomes 1 and gives 450 - 250 = 200. With a single position the stage becomes -1 and the
    // result is 0.
    const int stage = std::min(GetCurrentStageIndex(season), GetMaxStageIndex(season) - 1);
    return stage < 0 ? 0 : Threshold(season, stage + 1) - Threshold(season, stage);
}

}  // namespace Tavrin::Ostra::Client
