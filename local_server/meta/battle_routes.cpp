// The client's side of a battle: its loadout, its report and what it fetches on returning to the lobby.
#include <fmt/format.h>

#include "local_server/log/outside_text.h"
#include "local_server/log/refusal_log.h"
#include "local_server/meta/battle_bound.h"
#include "local_server/meta/battles.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// For loading, the results, and a report that was slow to arrive.
constexpr std::int64_t GraceMs = 60'000;

// A battle against bots opens when its loadout is fetched, and is reported once.
MetaGetSelfBattleModelResponse OpenSingleBattle(const UserCall& call) {
    std::int64_t& opened = call.User.singleBattleOpened;
    const std::int64_t longest = BotBattleCountdownMs + BotBattleLengthMs(call) + GraceMs;
    if (opened == 0 || call.Now - opened > longest || call.Now < opened) opened = call.Now;
    return BattleLoadout(call);
}

MetaBattlePurchaseResponse PurchaseBattleItem(const UserCall& call, const MetaBattlePurchaseRequest& request) {
    return BuyInBattle(call, request.storeItemId);
}

[[noreturn]] void RefuseReport(const UserCall& call, Status code, const std::string& reason,
                               const std::string& detail) {
    const std::string player = fmt::format("player {}", call.Model.index);
    RefusalLog::Server().Refused(
        "battle report", player,
        fmt::format("A battle report of {} was refused: {}", player, OutsideText(detail, 200)));
    throw Refusal(code, reason, Refusal::Keeps::Changes);
}

// A report closes its battle, also when it is refused, so that what a battle can give is found out only by fighting.
MetaResponseBase SetSingleBattleResult(const UserCall& call, const MetaSetSelfBattleResultRequest& request) {
    const std::int64_t opened = std::exchange(call.User.singleBattleOpened, 0);
    Require(opened != 0, "There is no battle to report", Status::Conflict);
    const std::int64_t fought = FightingMs(call, opened);
    std::string excess;
    try {
        Require(request.battleResults.size() == 1, "Expected one result", Status::BadRequest);
        excess = BeyondBound(call, request.battleResults.front(), fought);
    } catch (const Refusal& refusal) {
        RefuseReport(call, refusal.Code, refusal.what(), refusal.what());
    }
    if (!excess.empty()) {
        RefuseReport(call, Status::BadRequest, "The result is more than a battle of its length could give",
                     fmt::format("{} in {} s of fighting", excess, fought / 1000));
    }
    CreditBattle(call, request.battleResults.front(), Opponents::Bots);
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
