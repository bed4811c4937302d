// Levels, tasks, seasons, marathons, contracts and the gift for coming back.
#include "common/meta_records/store_records.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/progress.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using TaskStatus = MetaTaskListResponse::Task::Status;

// Kept in the same list as the days taken; being negative, it can never equal a day, since those
// start at 0.
constexpr int ContractSigningIndex = -1;

// One level at a time: the client asks until the answer is no.
MetaCheckLevelUpResponse CheckLevelUp(const UserCall& call) {
    const auto& levels = call.Content.Get<LevelContentDataCollection>().SortedItems();
    const int next = call.Model.level + 1;
    // The list is indexed by level, and experience is compared as a running total that is not
    // spent here. At level 3 only levels[4]->exp matters, and an account with enough for level 5
    // gets there on the second call. Past the last level HasIndex fails and the answer is no.
    if (!HasIndex(levels, next) || call.Model.experience < levels[next]->exp) return {};

    MetaUniversalResponse granted = Ledger(call).Grant(levels[next]->products).Universal;
    granted.update.level = call.Model.level = next;
    return {{}, true, granted.update, granted.reward};
}

TaskStatus StatusOf(const UserCall& call, const UserTaskContentDataDocument& task) {
    // Comes first, since a Common task may reach its count before its level and still cannot be
    // collected until then.
    if (call.Model.level < task.level) return TaskStatus::Unavailable;
    const TaskProgress& state = ProgressOf(call, task);
    if (state.collected) return TaskStatus::Collected;
    return state.progress >= task.count ? TaskStatus::Completed : TaskStatus::Active;
}

MetaTaskListResponse GetTaskList(const UserCall& call) {
    MetaTaskListResponse reply;
    for (const UserTaskContentDataDocument& task : *call.Content.Lists().usertaskitems) {
        reply.taskList.push_back({task._id, ProgressOf(call, task).progress, StatusOf(call, task)});
    }
    return reply;
}

MetaUniversalResponse TakeTaskReward(const UserCall& call, const MetaTakeTaskRewardRequest& request) {
    const auto& task = call.Named<UserTaskItemContentDataCollection>(request.taskContentId);
    const TaskStatus status = StatusOf(call, task);
    Require(status != TaskStatus::Collected, TakenAlreadyError);
    Require(status == TaskStatus::Completed, "The task has no reward to take");
    // A cyclic task begins again from zero. The others stay full and collected; for a daily one
    // that lasts until ProgressOf moves on to the next day's period.
    ProgressOf(call, task) =
        task.taskCategory == TaskCategory::Cyclic ? TaskProgress() : TaskProgress{task.count, true};
    return Ledger(call).Grant(task.products).Universal;
}

// Only for what the server cannot see for itself.
MetaUniversalResponse AdvanceTask(const UserCall& call, const MetaAdvanceTaskRequest& request) {
    static const std::vector<std::string> reported = {
        "tutorial", "advertwatch", "openfreechest", "openRating", "facebook", "twitter", "vk", "instagram", "tube"};
    // CountTowardTasks limits an amount only from above, so a negative one has to be stopped here
    // or it would lower the progress.
    Require(Contains(reported, request.type) && request.increment > 0, "That is not an action to report",
            Status::BadRequest);
    CountTowardTasks(call, request.type, request.increment);
    return {};
}

MetaSeasonsListResponse GetSeasonList(const UserCall& call) {
    MetaSeasonsListResponse reply;
    for (const auto& season : *call.Content.Lists().battleseasons)
        reply.seasons.push_back(SeasonProgress(call, season));
    return reply;
}

MetaUniversalResponse TakeSeasonReward(const UserCall& call, const MetaTakeSeasonRewardRequest& request) {
    auto& state = SeasonProgress(call, call.Named<BattleSeasonContentDataCollection>(request.seasonId));
    const auto& positions = call.Named<BattlePassContentDataCollection>(request.passId).passItems;
    auto* pass = FindBy(state.passes, request.passId, &MetaSeasonsListResponse::BattlePass::contentId);
    // Stands before the look-ups in positions below, which index without a check of their own.
    Require(HasIndex(positions, request.index), "The pass has no such reward", Status::BadRequest);
    // A pass of another season is refused here too, as the search covers only the passes held in
    // this season's state.
    Require(pass != nullptr, "The pass is not owned", Status::Unpaid);
    Require(state.progress >= positions[request.index].progressRequired, "The reward is not reached yet");
    Require(!Contains(pass->rewards, request.index), TakenAlreadyError);
    pass->rewards.push_back(request.index);
    return Ledger(call).Grant(positions[request.index].products).Universal;
}

// The season's tokens are the progress beyond its last stage.
MetaUniversalResponse BuyFromSeasonStore(const UserCall& call, const MetaBattleSoftPurchaseRequest& request) {
    const auto& season = call.Named<BattleSeasonContentDataCollection>(request.battleSeasonId);
    const auto& item = call.Named<BattleStoreItemContentDataCollection>(request.battleStoreItemId);
    auto& state = SeasonProgress(call, season);
    // An item must be both enabled and listed by this season. Purchases are kept in the season's
    // state, so an item can be bought once in each run.
    Require(item.enabled && Contains(season.battleShopItems, item._id), "The item is not for sale");
    Require(!Contains(state.battleStoreItems, item._id), "The item is bought already");
    state.progress += item.price;
    Require(state.progress >= DefaultStages(call, season).back().progressRequired, "Not enough tokens", Status::Unpaid);
    state.battleStoreItems.push_back(item._id);
    return Ledger(call).Grant(item.products).Universal;
}

MetaGetActiveMarathonsResponse GetActiveMarathons(const UserCall& call) {
    MetaGetActiveMarathonsResponse reply;
    for (const MarathonContentDataDocument& marathon : *call.Content.Lists().marathons) {
        if (!marathon.isActive) continue;
        // The days are looked up by the start of the current run, so those taken in an earlier run
        // are not listed.
        reply.marathons.push_back(
            {marathon._id, call.User.marathonDaysTaken[marathon._id].In(CurrentRun(marathon, call.Now))});
    }
    return reply;
}

MetaRewardResponse TakeMarathonReward(const UserCall& call, const MetaTakeMarathonRewardRequest& request) {
    // The client cannot state here that an advert was watched: a missed day goes through
    // SpendAdvert.
    return TakeMarathonDay(call, request.marathonCID, request.rewardIndex, AdvertState::Owed);
}

MetaUniversalResponse TakeIndividualMarathonReward(const UserCall& call,
                                                   const MetaTakeIndividualMarathonReward& request) {
    const auto& days = call.Content.Get<IndividualMarathonContentDataCollection>();
    // Both names refer into the model, so the day that TakeDay adds to taken is stored and also
    // shows in the reply.
    auto& [start, taken] = call.Model.individualMarathon;
    // It stays open for one more day, to make up for missed ones.
    Require(call.Now < start + (days.GetMarathonDaysCount() + 1) * DayMs, "The marathon is over");
    const auto* day = days.GetIndividualMarathonByIndex(request.index);
    Require(day != nullptr, "There is no such day", Status::BadRequest);
    // The run keeps its true length although the marathon stays open a day longer. With 7 days, on
    // the eighth day indices 0 to 6 can still be made up for at an advert each, while 7 is
    // refused.
    TakeDay(call, {start, days.GetMarathonDaysCount(), taken}, request.index);

    auto reply = Ledger(call).Grant(call.Named<StoreItemContentDataCollection>(day->storeItemLink).products).Universal;
    reply.update.individualMarathonIndices = taken;
    return reply;
}

MetaUniversalResponse TakeContractReward(const UserCall& call, const MetaTakeContractReward& request) {
    Require(call.Model.currentContract.has_value(), "There is no contract", Status::Unpaid);
    MetaModelResponse::Contract& contract = *call.Model.currentContract;
    const auto& terms = call.Named<ContractContentDataCollection>(contract.contentId);
    const bool signing = request.index == ContractSigningIndex;
    if (signing) {
        // TakeDay refuses negative days, so signing has its own check for a repeat. It has no date
        // to wait for and costs no advert.
        Require(!Contains(contract.indices, ContractSigningIndex), TakenAlreadyError);
        contract.indices.push_back(ContractSigningIndex);
    } else {
        // The run works on the contract's own list, where -1 may stand among the days without
        // disturbing the check for a repeat. A missed day costs an advert, as in a marathon.
        TakeDay(call, {contract.startTime, terms.daysDuration, contract.indices}, request.index);
    }

    Ledger ledger(call);
    ledger.GiveMoney(MoneyType::Gold, signing ? terms.startAmount : terms.dailyAmount);
    // Copied after the new entry was added, so the client receives the full list.
    ledger.Universal.update.currentContractIndices = contract.indices;
    return ledger.Universal;
}

MetaUniversalResponse GetRetentionReward(const UserCall& call) {
    // The stored flag makes this a single payment for the account, however often the client asks.
    Require(!call.Model.retentionWiseRewarded, TakenAlreadyError);
    Require(call.Now - call.Model.creationTime > call.Content.MetaSettings().notificationDelay,
            "The account is too new");
    call.Model.retentionWiseRewarded = true;
    auto reply = Ledger(call).Grant(call.Content.Rules().retentionReward).Universal;
    reply.update.retentionWiseRewarded = 1;
    return reply;
}

}  // namespace

// The listing paths use Add and not AddReading: GetTaskList, GetSeasonList and GetActiveMarathons
// go through look-ups that can create or renew state in the account, which has to be written back.
void AddProgressionRoutes(Routes& routes) {
    routes.Add(MetaApiCheckLevelUp, CheckLevelUp);
    routes.Add(MetaApiGetTaskList, GetTaskList);
    routes.Add(MetaApiTakeTaskReward, TakeTaskReward);
    routes.Add(MetaApiAdvanceTask, AdvanceTask);
    routes.Add(MetaApiGetSeasonList, GetSeasonList);
    routes.Add(MetaApiTakeSeasonReward, TakeSeasonReward);
    routes.Add(MetaApiBattleSoftPurchase, BuyFromSeasonStore);
    routes.Add(MetaApiGetActiveMarathons, GetActiveMarathons);
    routes.Add(MetaApiTakeMarathonReward, TakeMarathonReward);
    routes.Add(MetaApiTakeIndividualMarathonReward, TakeIndividualMarathonReward);
    routes.Add(MetaApiTakeContractReward, TakeContractReward);
    routes.Add(MetaApiGetRetentionReward, GetRetentionReward);
}

}  // namespace Tavrin::Ostra::LocalServer
