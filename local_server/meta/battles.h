// What a battle takes from an account and gives to it, whether the client or a room referees it.
#pragma once

#include <string>

#include "common/meta_records/store_records.h"
#include "local_server/meta/ledger.h"

namespace Tavrin::Ostra::LocalServer {

using BattleReport = MetaSetSelfBattleResultRequest::BattleResultSet;

// Only battles against bots move the single-player points, which set how hard the bots hit.
enum class Opponents { Bots, Players };

// Refuses a report with counts below 0 or beyond any battle, of a mode or a place that the content does not have, or
// that is both won and drawn.
void RequirePlausible(const Call& call, const BattleReport& report);
MetaGetSelfBattleModelResponse BattleLoadout(const UserCall& call);
MetaBattlePurchaseResponse BuyInBattle(const UserCall& call, const std::string& storeItemId);
// Credits everything at once and leaves the result for the client to fetch. A battle cut short, because everyone
// else left its room, pays its outcome for the share of its time that was fought (0 to 1), and its deeds in full.
void CreditBattle(const UserCall& call, const BattleReport& report, Opponents opponents, double timeShare = 1);
// Refuses a second doubling.
Ledger DoubleLastBattle(const UserCall& call);

}  // namespace Tavrin::Ostra::LocalServer
