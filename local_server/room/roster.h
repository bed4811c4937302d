// The players of a room, and the ways to tell them something.
#pragma once

#include <list>

#include "common/hub_protocol/hub_protocol.h"
#include "engine/net/peer_server.h"
#include "local_server/meta/call.h"
#include "local_server/room/room_player.h"

namespace Tavrin::Ostra::LocalServer {

// Owns the players and writes events to their links. The server is borrowed and must outlive it.
class Roster {
public:
    explicit Roster(PeerServer& server) : server(server) {}

    // A list, so that pointers from Find hold while others come and go.
    std::list<RoomPlayer> Players;

    // Null when there is none.
    template <class Key, class Field>
    RoomPlayer* Find(const Key& key, Field field) {
        // The field may be any member that compares with the key; the first match wins.
        const auto found = std::ranges::find(Players, key, field);
        return found == Players.end() ? nullptr : &*found;
    }

    // The payload's type is taken from the event alone, which lets callers pass a braced list.
    template <class Payload, bool IsSpread>
    void Tell(const RoomPlayer& player, HubEvent<Payload, IsSpread> event,
              const std::type_identity_t<Payload>& payload) {
        server.Send(player.Link, HubProtocol::WriteEvent(event, payload));
    }

    // The sender is told apart by address, so pass the element of Players itself; a copy would get
    // its own event back.
    template <class Payload, bool IsSpread>
    void TellOthers(const RoomPlayer& player, HubEvent<Payload, IsSpread> event,
                    const std::type_identity_t<Payload>& payload) {
        Broadcast(HubProtocol::WriteEvent(event, payload), &player);
    }

    template <class Payload, bool IsSpread>
    void TellAll(HubEvent<Payload, IsSpread> event, const std::type_identity_t<Payload>& payload) {
        Broadcast(HubProtocol::WriteEvent(event, payload), nullptr);
    }

    // After what was sent to it.
    void Disconnect(const RoomPlayer& player) { server.Close(player.Link); }

private:
    // The message is written once for all receivers; null spares nobody.
    void Broadcast(const PeerMessage& message, const RoomPlayer* spared) {
        for (const RoomPlayer& player : Players) {
            if (&player != spared) server.Send(player.Link, message);
        }
    }

    PeerServer& server;
};

}  // namespace Tavrin::Ostra::LocalServer
