/*
 * The constructor registers an account by calling the meta service directly, then connects the hub
 * to the room port on loopback. Its listener is in place before the connection is made, so `heard`
 * holds events from the start. Waits step the test's loop until a reply or state arrives.
 */
#include "tests/support/room_guest.h"

#include <thread>

#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

Subscription KeepRealTime() {
    using Clock = std::chrono::steady_clock;
    return EveryFrame().Subscribe([last = Clock::now()]() mutable {
        // Sleeps off what the frame left of its delta: 5 ms of work in a 20 ms frame leaves 15. A
        // late frame does not sleep, and its lag is not made up.
        std::this_thread::sleep_until(last + Seconds(Time::Delta()));
        last = Clock::now();
    });
}

LocalServer::RoomRules QuickRoom(BattleModeType mode, int scoreLimit) {
    return {.Modes = {mode}, .JoinPatience = 300s, .Second = 150ms, .BattleSeconds = 5999, .ScoreLimit = scoreLimit};
}

RoomGuest::RoomGuest(LoopTest& test, TestServer& server)
    : UserId(Json::Parse(server.Running().Meta().Answer({"/api/register", "", "{}"}).Body)["userId"].AsString()),
      Index(server.Stored().model.index),
      test(test),
      port(server.RoomPort()),
      listening(Hub.RegisterListener([this](const auto& event) { heard.push_back(event); })) {
    Connect();
}

void RoomGuest::Connect() {
    Hub.Peer.Connect(fmt::format("127.0.0.1:{}", port), HubProtocol::Application, UserId);
    Expect(test.StepUntil([this] { return Hub.Peer.State().Get() == PeerState::Connected; }), "No connection.");
}

bool RoomGuest::Join(const MatchFoundData& match) {
    if (match.isRuntime) return Ask(HubOperations::JoinToRoomRuntimeAsync, UserId, match.roomId);
    return Ask(HubOperations::JoinBattleAsync, UserId, match.roomId, match.modeId, match.locationId);
}

void RoomGuest::WaitForBattle() {
    Expect(test.StepUntil([this] { return Last(HubEvents::OnChangeRoomState).state == RoomState::Battle; }),
           "The battle did not start.");
}

void RoomGuest::Kill(int targetId) {
    const HitSync hit{
        .Distance = 1, .HitZone = HitZoneType::Head, .TargetId = targetId, .WeaponContentId = "weapon_wren"};
    // The hits are sent without awaiting replies; the awaited ping afterwards makes Kill return
    // only once the room has answered.
    for (int shot = 0; shot < 20; ++shot) Hub.Send(HubOperations::HitAsync, hit);
    Ask(HubOperations::PingAsync);
}

}  // namespace Tavrin::Ostra::Client
