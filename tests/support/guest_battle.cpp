/*
 * Brings a whole game and a scripted guest into one room and returns once the battle runs. The
 * order matters: the server restarts with the room's rules before the game launches against it,
 * and the guest joins before the game enters.
 */
#include "tests/support/guest_battle.h"

#include "client/battle_net/connection/game_hub.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

void EnterRoom(GameTest& game, const MatchFoundData& match, bool reconnection) {
    game.Machine().ChangeState(
        GameStateType::Battle,
        MatchmakingToBattlePayload{MetaDataGatherer(game.Machine()).Gather(), match.roomId, match.modeId,
                                   match.locationId, reconnection, match.isRuntime});
}

GuestBattle::GuestBattle(GameTest& game, const LocalServer::RoomRules& rules) : Game(game) {
    game.server.RestartWith(rules);
    game.StartInLobby();
    Guest.emplace(game, game.server);
    // The room is opened for both players' indices, so the game must have logged in by now.
    Match = game.server.Running().Rooms().OpenRoom({DesertLocation, {game.System<MetaModel>().Index, Guest->Index}});
    Expect(Guest->Join(Match), "The guest was not let in.");
    EnterRoom(game, Match);
    Pace = KeepRealTime();
    game.WaitFor("the battle to start",
                 [&] { return CurrentBattle(game) && Battle().Model->Room.State.Get() == RoomState::Battle; });
}

RoomBattle& GuestBattle::Battle() const {
    RoomBattle* battle = CurrentBattle(Game);
    Expect(battle != nullptr, "The game is in no battle.");
    return *battle;
}

GameHubProxy& GuestBattle::Hub() const {
    return Game.System<GameHub>().Proxy();
}

}  // namespace Tavrin::Ostra::Client
