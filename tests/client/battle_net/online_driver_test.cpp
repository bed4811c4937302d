// One whole client in a room, where things go wrong.
#include <gmock/gmock.h>

#include "client/app/states/matchmaking_state.h"
#include "client/battle_actors/replication/character_net_external.h"
#include "client/battle_actors/replication/net_visual_controllers.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/events/events_system.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/device/device.h"
#include "tests/support/guest_battle.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

using namespace HubEvents;
using namespace HubOperations;

// The tests break the link in two ways: server.Stop takes the server away, while the device's
// Paused signal makes the client drop its own link and leaves the server running.
class OnlineClient : public GameTest {
protected:
    // Each visit to the lobby is counted by its league_reward_sync request. With one earlier visit
    // the count must be 2; a return made twice would give 3. By the time the message shows, the
    // battle's own windows must be gone.
    void ExpectOneReturnWithTheError(int earlierLobbies) {
        WaitForWindow(UIWindowId::InfoMessageWindow);
        EXPECT_EQ(State(), GameStateType::Meta);
        EXPECT_EQ(server.RequestCount("/api/league_reward_sync"), earlierLobbies + 1);
        EXPECT_FALSE(IsOpen(UIWindowId::BattleEnternetError) || IsOpen(UIWindowId::BattleLoadingWindow));
    }

    void Search() {
        Machine().ChangeState(GameStateType::Matchmaking,
                              MetaToMatchmakingPayload{MetaDataGatherer(Machine()).Gather()});
        WaitForWindow(UIWindowId::BattleSearchWindow);
    }
};

TEST_F(OnlineClient, AServerThatWasKilledAndKnowsNoRoomSendsThePlayerToTheLobby) {
    const GuestBattle battle(*this);
    // The client has to notice the loss before the server is back, hence the wait for the error
    // window between Stop and Start.
    server.Stop();
    WaitForWindow(UIWindowId::BattleEnternetError);
    server.Start();
    ExpectOneReturnWithTheError(1);
}

TEST_F(OnlineClient, AServerThatStaysDeadIsWaitedForAsLongAsTheBattleWouldLast) {
    GuestBattle battle(*this);
    server.Stop();
    WaitForWindow(UIWindowId::BattleEnternetError);
    // Disposed before the time left is read, so that the two steps below account for the time that
    // passes.
    battle.Pace.Dispose();
    const Seconds timeLeft(battle.Battle().Model->Room.Timeleft.Get());
    // With 90 s left, for example, the client must still be waiting at 85 s and give up at 90 s.
    loop.Step(timeLeft - 5s);
    EXPECT_EQ(State(), GameStateType::Battle);
    loop.Step(5s);
    EXPECT_EQ(State(), GameStateType::Meta);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleEnternetError));
    server.Start();
    WaitForWindow(UIWindowId::InfoMessageWindow);
}

TEST_F(OnlineClient, ARefusedJoinAndAJoinWithoutAConnectionEachReturnOnce) {
    StartInLobby();
    // The server has no room with this id, so it is the server that refuses the join.
    const MatchFoundData nowhere{"no such room", DesertLocation, "mode_capture"};
    EnterRoom(*this, nowhere);
    ExpectOneReturnWithTheError(1);

    WaitForLobby();
    // This time the join fails for want of a connection. The lobby has been visited twice by now,
    // hence the 2 below.
    System<GameHub>().Disconnect();
    EnterRoom(*this, nowhere);
    ExpectOneReturnWithTheError(2);
}

TEST_F(OnlineClient, ARoomThatStartsBeforeItSendsThePlayersStillGetsItsHud) {
    // Done before the client starts and the guest is made, so that neither loses a connection to
    // the restart.
    server.RestartWith(QuickRoom(BattleModeType::TeamDM));
    StartInLobby();
    RoomGuest guest(*this, server);
    const MatchFoundData match =
        server.Running().Rooms().OpenRoom({DesertLocation, {System<MetaModel>().Index, guest.Index}});
    GameHubProxy& hub = System<GameHub>().Proxy();
    // Attached before the room is entered, so that no change of state slips through. Other events
    // still pass.
    hub.AttachReceiveFilter([](const GameHubProxy::Receiver& events) {
        return events.Where(
            [](const GameHubProxy::DecodedEvent& event) { return event.Code != OnChangeRoomState.Code; });
    });
    EnterRoom(*this, match);
    const Subscription pace = KeepRealTime();
    WaitFor("the level", [&] { return CurrentBattle(*this) != nullptr; });

    // This is the only state it hears of, and the players are not sent until the guest has come.
    CurrentBattle(*this)->Gateway->OnChangeRoomState({.State = RoomState::Battle});
    // The state went straight to the gateway, past the filter on the proxy. Being in the Battle
    // state without players must not bring up the HUD, which is recognised here by its "look"
    // control.
    Step(5);
    EXPECT_EQ(Testing::TryFindShown("look"), nullptr);
    ASSERT_TRUE(guest.Join(match));
    WaitFor("the HUD", [] { return Testing::TryFindShown("look") != nullptr; });
}

TEST_F(OnlineClient, ARespawnWhoseAnswerWasLostIsMadeGoodByTheSnapshot) {
    GuestBattle battle(*this);
    battle.Guest->Kill(battle.Self().PlayerId);
    WaitFor("death", [&] { return battle.Self().HealthModel.IsDead.Get(); });

    battle.Self().HealthModel.TryRespaw = true;
    battle.Battle().Gateway->Respawn(battle.Self());
    // The link is dropped right after the request, with no frame in between, so the answer cannot
    // reach the player.
    Loop::Service<Device>().Paused.Emit(true);
    EXPECT_TRUE(IsOpen(UIWindowId::BattleEnternetError));
    // The guest hears of the respawn, so the server has carried it out while the player is away,
    // and the snapshot will show the player alive.
    battle.Guest->Last(OnRespawn);
    Loop::Service<Device>().Paused.Emit(false);

    WaitFor("the snapshot", [] { return !IsOpen(UIWindowId::BattleEnternetError); });
    EXPECT_FALSE(battle.Self().HealthModel.IsDead.Get());
    const int slots = battle.Self().WeaponsModel.Slots.Count();
    EXPECT_GT(slots, 0);

    // The respawn is announced again after the snapshot has already made it good. Weapons must not
    // be handed out a second time, so the slot count stays the same.
    battle.Hub().Publish(OnRespawn, {.entityId = battle.Self().PlayerId});
    EXPECT_EQ(battle.Self().WeaponsModel.Slots.Count(), slots);
}

TEST_F(OnlineClient, ADeathThatWasMissedStillLeadsToTheNextLife) {
    GuestBattle battle(*this);
    // With the link down before the kill, the player gets no OnDead and learns of the death from
    // the snapshot. The way to the next life has to start from there as well.
    Loop::Service<Device>().Paused.Emit(true);
    battle.Guest->Kill(battle.Self().PlayerId);
    Loop::Service<Device>().Paused.Emit(false);
    WaitFor("the snapshot", [&] { return battle.Self().HealthModel.IsDead.Get(); });
    WaitFor("the next life", [&] { return !battle.Self().HealthModel.IsDead.Get(); });
}

TEST_F(OnlineClient, AFriendRequestMadeInBattleIsSentOnceFromTheLobby) {
    GuestBattle battle(*this);
    // Two taps on the same player must leave a single entry in the battle's list, and later a
    // single outgoing request.
    for (int tap = 0; tap < 2; ++tap)
        EventsSystem::Instance().Publish(AddFriendRequestedEventArgs{battle.Guest->Index});
    EXPECT_THAT(battle.Battle().FriendRequests, testing::ElementsAre(battle.Guest->Index));
    battle.Battle().Gateway->Leave();
    WaitFor("the request", [&] { return System<MetaModel>().Friends.OutgoingFriendRequests.Count() == 1; });
}

TEST_F(OnlineClient, APlayerWhoLostTheWholeBattleCanReturnToItsSeat) {
    GuestBattle battle(*this);
    const int playerId = battle.Self().PlayerId;
    // The guest's place, its one kill and the player's death are the marks by which the same
    // battle is recognised after the return.
    battle.Guest->Ask(MovementSyncAsync, {.Position = {3, 0, 4}});
    battle.Guest->Kill(playerId);
    battle.Battle().Gateway->Quit(false);
    WaitForLobby();
    // The server still names the room for this user, so the seat outlasts the player's leaving.
    EXPECT_EQ(Await(System<GameHub>().GetRoomInfo(MetaDataGatherer(Machine()).Gather()->UserId))->RoomId,
              battle.Match.roomId);

    EnterRoom(*this, battle.Match, true);
    // While the level loads there is no battle, and after that perhaps no player yet, so the
    // conditions are tested in this order before Other is used.
    WaitFor("the old score", [&] {
        return CurrentBattle(*this) && battle.Battle().Model->PlayerSelf &&
               battle.Other().StatisticsModel.Kills.Get() == 1;
    });
    EXPECT_EQ(battle.Self().PlayerId, playerId);
    EXPECT_TRUE(battle.Self().HealthModel.IsDead.Get());
    EXPECT_EQ(battle.Other().RootObject()->Position(), Vec3(3, 0, 4));
}

TEST_F(OnlineClient, ARemotePlayerEasesToItsPoseAndFallsWithEmptyHands) {
    GuestBattle battle(*this);
    const int id = battle.Other().PlayerId;
    const auto& replica = battle.Other().VisualControllerAs<ReplicantPlayerVisualController>()->CharacterNetExternal();
    const Node& body = *battle.Other().RootObject();
    battle.Hub().Publish(OnShoot, id);
    battle.Hub().Publish(OnShootImpact, {id, {{}}});

    // From the origin, then straight through it, then round it.
    for (const Vec3& target : {Vec3(0), Vec3(4, 0, 0), Vec3(-4, 0, 0), Vec3(0, 0, 4)}) {
        const Vec3 start = body.Position();
        // The first entry names an id, 50 higher, that is not in the room. It must not keep the
        // second entry from being applied.
        battle.Hub().Publish(OnUpdateMovement,
                             {{.PlayerId = id + 50, .Position = Vec3(9)}, {.PlayerId = id, .Position = target}});
        Step();
        // From (4, 0, 0) to (-4, 0, 0) is 8 units, and one frame must cover less than 1 of them.
        // The body therefore may not jump, yet it has to be within 0.05 of the target in 3 s.
        EXPECT_LT(glm::distance(body.Position(), start), 1);
        WaitFor("the body", [&] { return glm::distance(body.Position(), target) <= 0.05F; }, 3s);
    }

    battle.Hub().Publish(OnSetWeapon, {id, {PlayerWeapon{.WeaponContentId = "weapon_wren"}}});
    // Using a med kit must not leave the replica without a weapon. Death must, and before another
    // frame runs.
    battle.Hub().Publish(OnUsingMedKits, {id, true});
    EXPECT_NE(replica.CurrentWeapon(), nullptr);
    battle.Hub().Publish(OnDead,
                         {.entityId = id, .killerId = battle.Self().PlayerId, .weaponContentId = "weapon_wren"});
    EXPECT_EQ(replica.CurrentWeapon(), nullptr);
    // Lets a few frames pass over the dead body, now that there is no weapon to update.
    Step(5);
}

TEST_F(OnlineClient, WhatTheContentDoesNotKnowIsSurvived) {
    GuestBattle battle(*this);
    const GameHubProxy& hub = battle.Hub();
    const int id = battle.Other().PlayerId;
    // A copy of the guest's real spawn data, so that only the fields changed below are strange.
    SpawnData stranger = battle.Guest->Last(OnSpawnCharacters).spawnData.at(0);
    stranger.PlayerId = -7;
    stranger.UserId = "stranger";
    for (auto& [item, color] : stranger.ColorIndices) color = -1;
    stranger.CustomizationItems.emplace_back("no such item");

    hub.Publish(OnSpawnCharacter, stranger);
    // Four zeros make a quaternion of no length. Normalising it would divide by zero, and the
    // IsFinite check below would catch the result.
    hub.Publish(OnRespawn, {.entityId = -7, .rotation = {0, 0, 0, 0}});
    hub.Publish(OnSetWeapon, {-7, {PlayerWeapon{.CurrentSkinId = "no such skin", .WeaponContentId = "weapon_wren"}}});
    hub.Publish(OnSetWeapon, {id, {PlayerWeapon{.WeaponContentId = "no such weapon"}}});
    hub.Publish(OnUpdateRotation, {{id, {0, 0, 0, 0}}});
    hub.Publish(OnUpdateMovement, {{Vec3(1e6F), id, Vec3(-1e6F)}});
    hub.Publish(OnPickUpWeapon, {"weapon_wren", "", 99});
    hub.Publish(OnDropWeapon, {.WeaponContentId = "no such weapon"});
    hub.Publish(OnDead, {.entityId = 99});
    hub.Publish(OnDead, {.entityId = -7, .killerId = 99, .weaponContentId = "no such weapon", .weaponGrade = 99});
    // Both throws carry the same guid, so the second meets a grenade that is already known.
    hub.Publish(OnThrowGrenade, {.direction = Vec3(1e6F), .guid = "twice"});
    hub.Publish(OnThrowGrenade, {.guid = "twice"});
    hub.Publish(OnDetonateGrenade, "never thrown");
    hub.Publish(OnSyncReconnection, {});
    StepFor(500ms);
    // Errors are allowed here and are taken without a look; what counts is that the client carries
    // on.
    TakeErrors();

    EXPECT_TRUE(IsFinite(battle.Other().RootObject()->Position()) && IsFinite(battle.Other().RootObject()->Rotation()));
    // A real kill through the server shows that the bad events did not stop the delivery of later
    // ones.
    battle.Guest->Kill(battle.Self().PlayerId);
    WaitFor("the next event", [&] { return battle.Self().HealthModel.IsDead.Get(); });
    battle.Battle().Gateway->Leave();
    WaitForLobby();
}

TEST_F(OnlineClient, AStandingPlayerSaysNothingAndASecondInitDoesNotDoubleWhatItSays) {
    GuestBattle battle(*this);
    StepFor(1s);
    std::vector<int> sent;
    // The replacement notes the code and does not call the invoker it is given, so from here on
    // the operations are recorded instead of sent. The comparison gives true for a code of 0 or
    // more, which serves as the result of the call.
    battle.Hub().AttachInvokeFilter([&](GameHubProxy::Invoker) {
        return [&](const PeerMessage& operation) { return sent.emplace_back(operation.Code) >= 0; };
    });
    // Had this second Init doubled the sending, the move below would be recorded twice.
    battle.Self().VisualController()->Init();
    StepFor(300ms);
    EXPECT_THAT(sent, testing::IsEmpty());

    Node& body = *battle.Self().RootObject();
    body.SetPosition(body.Position() + Vec3(0.01F, 0, 0));
    StepFor(70ms);
    EXPECT_THAT(sent, testing::ElementsAre(MovementSyncAsync.Code));
    Quit();
}

TEST_F(OnlineClient, ASearchEndsByCancelByPauseByABrokenChannelOrAgainstBots) {
    StartInLobby();
    Search();
    // Back does not end a search, so the state stays as it is until the button is tapped.
    finger.Back();
    EXPECT_EQ(State(), GameStateType::Matchmaking);
    finger.Tap("cancelButton");
    WaitForLobby();

    Search();
    Loop::Service<Device>().Paused.Emit(true);
    // The search ends inside Emit, before another frame.
    EXPECT_EQ(State(), GameStateType::Meta);
    Loop::Service<Device>().Paused.Emit(false);
    WaitForLobby();

    Search();
    const Subscription pace = KeepRealTime();
    server.Stop();
    // Started again at once because the lobby needs a server; the search's channel is broken all
    // the same.
    server.Start();
    WaitForLobby();
    EXPECT_THAT(GameLog(), testing::HasSubstr("[MatchmakingState] Socket connection is broken."));

    Search();
    WaitFor("a battle against bots", [&] {
        // The wait for an opponent runs on the server's clock, so moving it a second at each check
        // brings on the bots quickly.
        server.Clock.Advance(1s);
        return State() == GameStateType::SingleBattle;
    });
    EXPECT_FALSE(IsOpen(UIWindowId::BattleSearchWindow));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
