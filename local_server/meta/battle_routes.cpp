// The client's side of a battle: its loadout, its report and what it fetches on returning to the lobby.
#include "local_server/meta/battles.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// A battle against bots opens when its loadout is fetched, and is reported once; what it can give follows from how
// long it was fought, which is no longer than its mode lasts.
constexpr std::int64_t SecondsPerCount = 2;   // At the least, for each kill, death, assist or event.
constexpr std::int64_t FinishedSeconds = 30;  // At the least, for a battle that was fought to its end.
constexpr std::int64_t GraceSeconds = 60;     // For loading, the countdown and the results.

std::int64_t LongestBattleMs(const Call& call) {
    std::int64_t longest = 0;
    for (const auto& mode : *call.Content.Lists().battlemodes)
        longest = std::max(longest, static_cast<std::int64_t>(mode.modeTime));
    return (longest + GraceSeconds) * 1000;
}

MetaGetSelfBattleModelResponse OpenSingleBattle(const UserCall& call) {
    std::int64_t& opened = call.User.singleBattleOpened;
    if (opened == 0 || call.Now - opened > LongestBattleMs(call) || call.Now < opened) opened = call.Now;
    return BattleLoadout(call);
}

void RequireFoughtFor(const BattleReport& report, std::int64_t seconds) {
    std::vector<int> counts = {report.kills, report.deaths, report.assists};
    for (const auto& event : report.events) counts.push_back(event.count);
    const std::int64_t most = 1 + seconds / SecondsPerCount;
    Require(std::ranges::all_of(counts, [most](int count) { return count <= most; }) &&
                (!report.hasBattleFinished || seconds >= FinishedSeconds),
            "The result is more than a battle of its length could give", Status::BadRequest);
}

MetaBattlePurchaseResponse PurchaseBattleItem(const UserCall& call, const MetaBattlePurchaseRequest& request) {
    return BuyInBattle(call, request.storeItemId);
}

MetaResponseBase SetSingleBattleResult(const UserCall& call, const MetaSetSelfBattleResultRequest& request) {
    Require(request.battleResults.size() == 1, "Expected one result", Status::BadRequest);
    const BattleReport& report = request.battleResults.front();
    const std::int64_t opened = std::exchange(call.User.singleBattleOpened, 0);
    Require(opened != 0, "There is no battle to report", Status::Conflict);
    const auto& mode = call.Named<BattleModeContentDataCollection>(report.battleMode);
    const std::int64_t longest = static_cast<std::int64_t>(mode.modeTime) + GraceSeconds;
    RequireFoughtFor(report, std::clamp<std::int64_t>((call.Now - opened) / 1000, 0, longest));
    CreditBattle(call, report, Opponents::Bots);
    return {};
}

MetaBattleResultResponse GetBattleResult(const UserCall& call) {
    const auto result = std::exchange(call.User.unclaimedResult, std::nullopt);
    Require(result.has_value(), "There is no battle result");
    return {{}, call.Model._id, "battleResult", *result};
}

MetaAfterBattleSyncResponse AfterBattleSync(const UserCall& call) {
    return {{}, call.Model.money};
}

MetaUniversalResponse DoubleLastBattleReward(const UserCall& call) {
    Require(ActiveBooster(call) != nullptr, "Doubling needs a booster", Status::Unpaid);
    return DoubleLastBattle(call).Universal;
}

MetaHistoryResponse GetHistory(const UserCall& call) {
    return {{}, call.Model._id, call.User.history};
}

}  // namespace

void AddBattleRoutes(Routes& routes) {
    routes.Add(MetaApiGetSelfBattleModel, OpenSingleBattle);
    routes.Add(MetaApiBattlePurchase, PurchaseBattleItem);
    routes.Add(MetaApiSetSingleBattleResult, SetSingleBattleResult);
    routes.Add(MetaApiBattleResult, GetBattleResult);
    routes.Add(MetaApiAfterBattleSync, AfterBattleSync);
    routes.Add(MetaApiDoubleLastBattleRewarde, DoubleLastBattleReward);
    routes.AddReading(MetaApiGetHistory, GetHistory);
}

}  // namespace Tavrin::Ostra::LocalServer
