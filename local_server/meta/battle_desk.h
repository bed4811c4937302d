// What a room server asks of the meta server about its players. Any thread may call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local_server/meta/battles.h"
#include "local_server/meta/meta_service.h"

namespace Tavrin::Ostra::LocalServer {

struct BattlePlayer {
    int Index = 0;
    std::string Alias;  // Stands for the user id in everything that other players receive.
    int Level = 0;
    std::vector<int> FriendIndexes;
    MetaGetSelfBattleModelResponse Loadout;
};

class BattleDesk {
public:
    explicit BattleDesk(MetaService& meta) : meta(meta) {}

    // Nothing for an unknown user id, which is also the player's proof of identity.
    std::optional<BattlePlayer> FindPlayer(const std::string& userId);
    bool IsPlayer(const std::string& userId);
    // A refusal comes back as the reply's error.
    MetaBattlePurchaseResponse Purchase(int userIndex, const std::string& storeItemId);
    // Throws a Refusal for a report that is not possible. The share is of the battle's time, for one cut short. A
    // player dropped for idling learns so from the result that his client fetches.
    void Credit(int userIndex, const BattleReport& report, double timeShare = 1, bool isDroppedForIdling = false);

private:
    MetaService& meta;
};

}  // namespace Tavrin::Ostra::LocalServer
