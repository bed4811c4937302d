/*
 * Reaches the state that an account keeps for the present day, season run or offer period, and
 * hands it out by reference so that callers change the account in place. ProgressOf,
 * SeasonProgress and StageOf select it by the start of the period, and the counting of tasks and
 * taking of days build on such state. A look-up can itself change the account, so a path that uses
 * one does more than read.
 */
#include "local_server/meta/progress.h"

#include "local_server/meta/holdings.h"
#include "local_server/meta/ledger.h"

namespace Tavrin::Ostra::LocalServer {

bool IsFeatureOpen(const UserCall& call, FeatureType feature) {
    return std::ranges::any_of(*call.Content.Lists().levels, [&](const LevelContentDataDocument& level) {
        return level.level <= call.Model.level && Contains(level.features, feature);
    });
}

TaskProgress& ProgressOf(const UserCall& call, const UserTaskContentDataDocument& task) {
    const bool daily = task.taskCategory == TaskCategory::Daily;
    // Tasks that are not daily pass the constant 0, so their period never changes; a daily one
    // passes the start of today.
    TaskProgress& state = call.User.tasks[task._id].In(daily ? PeriodStart(call.Now, DayMs) : 0);
    // Derived from the level at each look-up, so nothing has to count level-ups: with a count of
    // 10, level 7 gives 7 and level 12 gives 10.
    if (task.type.starts_with("levelup_")) state.progress = std::min(call.Model.level, task.count);
    return state;
}

void CountTowardTasks(const UserCall& call, std::string_view type, int amount) {
    for (const UserTaskContentDataDocument& task : *call.Content.Lists().usertaskitems) {
        // What can be done only once also counts before its task opens.
        const bool counts = call.Model.level >= task.level || task.taskCategory == TaskCategory::Common;
        if (task.type != type || !counts) continue;
        int& progress = ProgressOf(call, task).progress;
        // Stops at the goal: with 3 of 5 done, an amount of 10 adds 2.
        progress += std::min(amount, task.count - progress);
    }
}

MetaSeasonsListResponse::BattleSeason& SeasonProgress(const UserCall& call,
                                                      const BattleSeasonContentDataDocument& season) {
    auto& state = call.User.seasons[season._id].In(CurrentRun(season, call.Now));
    // An empty list of passes marks a run that is new to the account. The default pass is put in,
    // so its rewards need no purchase.
    if (state.passes.empty()) state = {season._id, {{season.defaultPassId, {}}}, 0, {}};
    return state;
}

const std::vector<BattlePassItem>& DefaultStages(const Call& call, const BattleSeasonContentDataDocument& season) {
    return call.Content.Get<BattlePassContentDataCollection>().GetValue(season.defaultPassId).passItems;
}

OfferStage& StageOf(const UserCall& call, const CustomOfferContentDataDocument& offer) {
    Periodic<OfferStage>& stage = call.User.offers[offer._id];
    // A payment outlives the period it was made in.
    if (stage.state == OfferStage::Paid) return stage.state;
    return stage.In(PeriodStart(call.Now, call.Content.Rules().customOfferPeriod));
}

bool SellsContract(const Call& call, const BankItemContentDataDocument& item) {
    const auto& products = call.Content.Get<StoreProductContentDataCollection>();
    return std::ranges::any_of(item.products, [&products](const auto& entry) {
        const auto* product = products.GetParameterByType(entry.first);
        return product && product->type == StoreProductType::Contract;
    });
}

bool HasRunningContract(const UserCall& call) {
    const auto& bankItems = call.Content.Get<BankItemContentDataCollection>();
    const auto paid = [&](const std::string& id) {
        const auto* item = bankItems.TryGetValue(id);
        return item && SellsContract(call, *item);
    };
    if (std::ranges::any_of(call.User.paidBankItems, paid)) return true;
    const auto& contract = call.Model.currentContract;
    if (!contract) return false;
    // The list holds the signing entry -1 besides the days: with 30 days it has 31 entries once
    // all are taken, and 30 < 30 ends the contract. Terms missing from the content count as not
    // running.
    const auto* terms = call.Content.Get<ContractContentDataCollection>().TryGetValue(contract->contentId);
    // The first reward is one more than the days.
    return terms && std::ssize(contract->indices) - 1 < terms->daysDuration;
}

void TakeDay(const UserCall& call, const DailyRun& run, int day, AdvertState advert) {
    const std::int64_t today = (call.Now - run.Start) / DayMs;
    Require(day >= 0 && day < run.Days, "There is no such day", Status::BadRequest);
    // The division rounds toward zero, so a time shortly before Start would also give day 0; the
    // first half of the check refuses it.
    Require(call.Now >= run.Start && day <= today, "The day has not come yet");
    Require(!Contains(run.Taken, day), TakenAlreadyError);
    // Comes after the checks, so a refused day costs no advert.
    if (day < today && advert == AdvertState::Owed) SpendAdvert(call);
    run.Taken.push_back(day);
}

MetaRewardResponse TakeMarathonDay(const UserCall& call, const std::string& marathonId, int day, AdvertState advert) {
    const auto& marathon = call.Named<MarathonContentDataCollection>(marathonId);
    Require(marathon.isActive, "The marathon is not running");
    const std::int64_t start = CurrentRun(marathon, call.Now);
    TakeDay(call, {start, static_cast<int>(marathon.rewards.size()), call.User.marathonDaysTaken[marathonId].In(start)},
            day, advert);

    // TakeDay has refused a day outside the rewards by now, so the index is in range.
    MetaRewardResponse reply = Ledger(call).Grant(marathon.rewards[day].products).Direct;
    reply.marathonRewardAdditionalInfo = {marathonId, day};
    return reply;
}

}  // namespace Tavrin::Ostra::LocalServer
