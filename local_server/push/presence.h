// Who is connected to the push channel, and the messages waiting to go to them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/meta_records/push_records.h"
#include "engine/data/json.h"
#include "engine/net/socket_io_packet.h"
#include "local_server/meta/call.h"
#include "local_server/net/http_server.h"

namespace Tavrin::Ostra::LocalServer {

class Presence {
public:
    // An account has one connection; this gives the one it replaces, if any.
    TextSocket* Attach(int userIndex, TextSocket& socket) { return std::exchange(sockets[userIndex], &socket); }
    // False when a newer connection had taken over.
    bool Detach(int userIndex, const TextSocket& socket);
    bool IsOnline(int userIndex) const { return sockets.contains(userIndex); }

    // Held back until Flush, so that nobody hears of a change that is then undone.
    template <class Message>
    void Post(int userIndex, const char* event, const Message& message) {
        outbox.emplace_back(userIndex, SocketIOPacket{SocketIOPacket::Kind::Event, event, ToJson(message)});
    }
    void Flush();
    void Discard() { outbox.clear(); }

    WireUserModel Describe(const Account& account) const;

private:
    std::map<int, TextSocket*> sockets;
    std::vector<std::pair<int, SocketIOPacket>> outbox;
};

}  // namespace Tavrin::Ostra::LocalServer
