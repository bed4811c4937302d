// The client's side of a battle: its loadout, its report and what it fetches on returning to the lobby.
#include "local_server/meta/battles.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

MetaBattlePurchaseResponse PurchaseBattleItem(const UserCall& call, const MetaBattlePurchaseRequest& request) {
    return BuyInBattle(call, request.storeItemId);
}

MetaResponseBase SetSingleBattleResult(const UserCall& call, const MetaSetSelfBattleResultRequest& request) {
    Require(request.battleResults.size() == 1, "Expected one result", Status::BadRequest);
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
    routes.Add(MetaApiGetSelfBattleModel, BattleLoadout);
    routes.Add(MetaApiBattlePurchase, PurchaseBattleItem);
    routes.Add(MetaApiSetSingleBattleResult, SetSingleBattleResult);
    routes.Add(MetaApiBattleResult, GetBattleResult);
    routes.Add(MetaApiAfterBattleSync, AfterBattleSync);
    routes.Add(MetaApiDoubleLastBattleRewarde, DoubleLastBattleReward);
    routes.Add(MetaApiGetHistory, GetHistory);
}

}  // namespace Tavrin::Ostra::LocalServer
