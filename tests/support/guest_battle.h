// A whole game in an online battle against a RoomGuest, who does exactly what the test says.
#pragma once

#include "client/app/states/room_battle_state.h"
#include "client/battle_model/model/battle_model.h"
#include "tests/support/game_test.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::Client {

// From the lobby; only the state changes.
void EnterRoom(GameTest& game, const MatchFoundData& match, bool reconnection = false);

struct GuestBattle {
    // From before the game's launch to the end of the countdown.
    explicit GuestBattle(GameTest& game, const LocalServer::RoomRules& rules = QuickRoom(BattleModeType::TeamDM));

    RoomBattle& Battle() const;
    PlayerSelfModel& Self() const { return *Battle().Model->PlayerSelf; }
    PlayerOtherModel& Other() const { return *Battle().Model->OtherPlayers.Items().at(0); }
    // Hands the game an event as if the room had sent it.
    GameHubProxy& Hub() const;

    GameTest& Game;
    std::optional<RoomGuest> Guest;
    MatchFoundData Match;
    Subscription Pace;
};

}  // namespace Tavrin::Ostra::Client
