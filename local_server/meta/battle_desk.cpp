/*
 * Answers a room server's questions about a player and passes it purchases and battle credits,
 * each inside one MetaService transaction. Results leave a transaction through a local variable
 * that its lambda fills.
 */
#include "local_server/meta/battle_desk.h"

#include "local_server/accounts/secrets.h"

namespace Tavrin::Ostra::LocalServer {

std::optional<BattlePlayer> BattleDesk::FindPlayer(const std::string& userId) {
    std::optional<BattlePlayer> player;
    meta.Transact([&](const Call& call) {
        Account* account = call.Accounts.FindByLogin(AuthType::Game, userId);
        // Leaving here keeps `player` empty, which is the answer for an unknown id.
        if (!account) return;
        player = {account->model.index, AliasOf(*account), account->model.level, {}, BattleLoadout({call, *account})};
        for (const auto& [index] : account->model.friends) player->FriendIndexes.push_back(index);
    });
    return player;
}

bool BattleDesk::IsPlayer(const std::string& userId) {
    bool known = false;
    meta.Transact([&](const Call& call) { known = call.Accounts.FindByLogin(AuthType::Game, userId) != nullptr; },
                  false);
    return known;
}

MetaBattlePurchaseResponse BattleDesk::Purchase(int userIndex, const std::string& storeItemId) {
    try {
        MetaBattlePurchaseResponse reply;
        meta.TransactAs(userIndex, [&](const UserCall& call) { reply = BuyInBattle(call, storeItemId); });
        // Set after the transaction, because the assignment inside it replaces the whole reply.
        reply.code = MetaResponseBase::SuccessCode;
        return reply;
    } catch (const Refusal& refusal) {
        // The refusal ends here as a reply with its text and code, while Credit lets one through
        // to its caller.
        return SimpleUIUtils::GetErrorResponse<MetaBattlePurchaseResponse>(refusal.what(),
                                                                           static_cast<int>(refusal.Code));
    }
}

void BattleDesk::Credit(int userIndex, const BattleReport& report, double timeShare, bool isDroppedForIdling) {
    meta.TransactAs(userIndex, [&](const UserCall& call) {
        CreditBattle(call, report, Opponents::Players, timeShare);
        // CreditBattle must run first: it is what puts a result into `unclaimedResult`, and it
        // replaces one left from an earlier battle.
        if (isDroppedForIdling) call.User.unclaimedResult->droppedForIdling = true;
    });
}

}  // namespace Tavrin::Ostra::LocalServer
