// An account's standing in the things that run by the calendar or count what the player does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "local_server/meta/call.h"

namespace Tavrin::Ostra::LocalServer {

bool IsFeatureOpen(const UserCall& call, FeatureType feature);

TaskProgress& ProgressOf(const UserCall& call, const UserTaskContentDataDocument& task);
void CountTowardTasks(const UserCall& call, std::string_view type, int amount);

MetaSeasonsListResponse::BattleSeason& SeasonProgress(const UserCall& call,
                                                      const BattleSeasonContentDataDocument& season);
// The default pass's positions, which are also the season's stages.
const std::vector<BattlePassItem>& DefaultStages(const Call& call, const BattleSeasonContentDataDocument& season);

OfferStage& StageOf(const UserCall& call, const CustomOfferContentDataDocument& offer);

// A contract runs until its last reward is taken; one that is paid for and not yet handed over runs too.
bool HasRunningContract(const UserCall& call);
bool SellsContract(const Call& call, const BankItemContentDataDocument& item);

// A run of daily rewards. Today's is free; a missed one costs an advert.
struct DailyRun {
    std::int64_t Start;
    int Days;
    std::vector<int>& Taken;
};

enum class AdvertState { Owed, Watched };

// Marks the day as taken, or refuses.
void TakeDay(const UserCall& call, const DailyRun& run, int day, AdvertState advert = AdvertState::Owed);
MetaRewardResponse TakeMarathonDay(const UserCall& call, const std::string& marathonId, int day, AdvertState advert);

}  // namespace Tavrin::Ostra::LocalServer
