/*
 * Three stops photograph online play: the battle search at two user levels, the countdown of a
 * group that is alone in its room, and a fight with another player that ends in a lost connection.
 * The last two bring in a guest that joins the test's own server, so no second game has to run. In
 * each, the state of the server and the guest is arranged before the picture, because the client
 * draws what it has been told by then.
 */
#include "client/app/states/matchmaking_state.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "tests/support/guest_battle.h"
#include "tests/support/offline_battle.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, BattleSearch) {
    StartInLobby();
    for (const int level : {0, 5}) {
        System<MetaModel>().UserLevel.Set(level);
        Machine().ChangeState(GameStateType::Matchmaking,
                              MetaToMatchmakingPayload{MetaDataGatherer(Machine()).Gather()});
        WaitForWindow(UIWindowId::BattleSearchWindow);
        Photograph(level == 0 ? "BattleSearchWindow" : "BattleSearchWindow_veteran");
        finger.Tap("cancelButton");
        // The search has to be cancelled and the lobby back before the next pass asks for a search
        // again.
        WaitForLobby();
    }
}

// A group with nobody else to fight is told so while the battle counts down.
TEST_P(Tour, GroupAloneCountdown) {
    LocalServer::RoomRules rules = QuickRoom(BattleModeType::TeamDM);
    rules.Second = 1s;
    // The restart comes before the lobby, so that the player and the guest both enter the server
    // that runs these rules.
    server.RestartWith(rules);
    StartInLobby();
    RoomGuest mate(*this, server);
    const int self = System<MetaModel>().Index;
    const MatchFoundData match =
        server.Running().Rooms().OpenRoom({DesertLocation, {self, mate.Index}, {self, mate.Index}});
    // The friend joins before the player's own change to the battle, so he is in the room when the
    // player arrives.
    Expect(mate.Join(match), "The friend was not let in.");
    MatchmakingToBattlePayload payload{MetaDataGatherer(Machine()).Gather(), match.roomId, match.modeId,
                                       match.locationId};
    payload.GroupMates = {mate.Index};
    Machine().ChangeState(GameStateType::Battle, payload);
    const Subscription pace = KeepRealTime();
    WaitFor("the countdown", [] { return TopWindow() == UIWindowId::BattleStart; });
    StepFor(1s);
    Photograph("BattleStart_group_alone");
}

TEST_P(Tour, OnlineBattle) {
    using namespace HubOperations;
    GuestBattle battle(*this, {.Modes = {BattleModeType::CTP}});
    RoomGuest& guest = *battle.Guest;
    // The cast to a reference throws std::bad_cast unless the geometry is the CTP one, so this
    // line depends on the mode asked for above.
    const Vec3 point =
        dynamic_cast<BattleGeometryContainerCTP&>(*battle.Battle().Geometry).CtpPointController.GetNode().Position();
    const Vec3 place = point + Vec3(-2.4F, 0, -3);
    // The guest stands at z -3 from the point and the player at z -7, so they are 4 apart in depth
    // and 0.9 sideways.
    const Vec3 viewpoint = point + Vec3(-1.5F, 0, -7);

    guest.Ask(MovementSyncAsync, {.Position = place});
    guest.Ask(RotationSyncAsync, {.Rotation = Euler(0, 140, 0)});
    guest.Ask(SetWeaponAsync, {guest.Last(HubEvents::OnSpawnCharacters).spawnData.at(0).Weapons.at(1)});
    battle.Self().RootObject()->SetPosition(viewpoint);
    // The loop steps the game after each call, which gives the turn 60 frames to finish.
    for (int frame = 0; frame < 60; ++frame, Step()) TurnToward(battle.Self(), point + Vec3(0.4F, 1.2F, 0));
    Photograph("Online_other_player");

    // The server stops last, since nothing that needs a reply can follow.
    server.Stop();
    Photograph(UIWindowId::BattleEnternetError);
}

}  // namespace Tavrin::Ostra::Client
