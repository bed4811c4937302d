// An online battle, in a room of the room server.
#pragma once

#include <memory>

#include "client/app/states/room_battle_state.h"

namespace Tavrin::Ostra::Client {

// Fills in the online parts of a room battle through the overrides below, and holds the hub
// binding and subscriptions that last from Join to Disband.
class GameHubBinder;
struct AddFriendRequestedEventArgs;

class BattleState final : public RoomBattleState {
public:
    BattleState();

private:
    void CreateRules(RoomBattle& parts) override;
    void CreateDriver(RoomBattle& parts) override;
    Task<> Join() override;
    void Disband() override;

    void OnAddFriendRequest(const AddFriendRequestedEventArgs& request) const;
    void TellFriendsComings();

    // Null before Join and after Disband, which tells by it whether the hub is still bound.
    std::shared_ptr<GameHubBinder> gameHubBinder;
    Subscription friendRequests;
    Subscription rejection;
    DisposableGroup friendsComings;
};

}  // namespace Tavrin::Ostra::Client
