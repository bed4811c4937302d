// What the lobby hands to a battle, and what a battle hands back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class IGameSystemLocator;
class MetaModel;
struct MetaPackage;

// Enters Battle or SingleBattle. An offline battle reads only the package, the mode and the location.
struct MatchmakingToBattlePayload {
    std::shared_ptr<Client::MetaPackage> MetaPackage;
    std::string roomId;
    std::string modeId;
    std::string locationId;
    bool reconnection = false;    // A return to a room that the user was already in.
    bool isRuntime = false;       // The room's battle is already running.
    std::vector<int> GroupMates;  // User indices of the others in the player's group, who came with it.

    // The user's group that goes into the room, the user included; 0 alone.
    int GroupSize() const { return GroupMates.empty() ? 0 : static_cast<int>(GroupMates.size()) + 1; }
};

// Enters Meta after a battle.
struct BattleToMetaStateDataContainer {
    bool IsInternetError = false;
    bool IsBattleFinished = false;
    std::vector<int> FriendRequests;  // User indices.
    // With IsInternetError: the server was reached again and no longer had the battle, as after its restart.
    bool IsBattleGone = false;
};

// Enters Tutorial.
struct BattleRelayData {
    std::string UserId;
};

class BattleRelayDataGatherer {
public:
    explicit BattleRelayDataGatherer(IGameSystemLocator& locator);
    BattleRelayData Gather() const;

private:
    const MetaModel& metaModel;
};

// Published on the event bus when the user asks for a battle.
struct BattleRequestArgs {
    BattleModeType batlleModeType = BattleModeType::SoloDM;
};

}  // namespace Tavrin::Ostra::Client
