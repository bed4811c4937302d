// A new account that speaks to the room server without a game: any operation at will, and a record of all it hears.
#pragma once

#include "client/battle_net/protocol/game_hub_proxy.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/test_server.h"

namespace Tavrin::Ostra::Client {

// Rooms keep real time. While this lasts, the loop's clock does not run ahead of it.
Subscription KeepRealTime();

// A countdown of less than a second, and a battle that no test outlasts.
LocalServer::RoomRules QuickRoom(BattleModeType mode, int scoreLimit = 100);

class RoomGuest {
public:
    RoomGuest(LoopTest& test, TestServer& server);

    std::string UserId;
    int Index = 0;
    GameHubProxy Hub;

    void Connect();
    bool Join(const MatchFoundData& match);

    // Returns with the reply, and so after everything that the room has told this guest before it.
    template <class Result, class... Arguments>
    Result Ask(HubOperation<Result, Arguments...> operation, const std::type_identity_t<Arguments>&... arguments) {
        return test.Await(Hub.Invoke(GameHubProxy::ReplyTimeout, operation, arguments...));
    }

    // Every such event so far.
    template <class Payload, bool IsSpread>
    std::vector<Payload> Heard(HubEvent<Payload, IsSpread> event) {
        Ask(HubOperations::PingAsync);
        return HeardBefore(event);
    }

    // The same without asking: also once the link is gone.
    template <class Payload, bool IsSpread>
    std::vector<Payload> HeardBefore(HubEvent<Payload, IsSpread> event) {
        std::vector<Payload> payloads;
        for (const auto& [code, payload] : heard) {
            if (code == event.Code) payloads.push_back(std::any_cast<Payload>(payload));
        }
        return payloads;
    }

    // The latest one, waiting for the first if need be.
    template <class Payload, bool IsSpread>
    Payload Last(HubEvent<Payload, IsSpread> event) {
        Expect(test.StepUntil([&] { return !Heard(event).empty(); }), "The event did not come.");
        return Heard(event).back();
    }

    void WaitForBattle();
    int PlayerId() { return Last(HubEvents::OnSpawnCharacters).selfPlayerData.PlayerId; }
    // Enough hits to the head to kill.
    void Kill(int targetId);

private:
    LoopTest& test;
    std::uint16_t port;
    std::vector<GameHubProxy::DecodedEvent> heard;
    Subscription listening;
};

}  // namespace Tavrin::Ostra::Client
