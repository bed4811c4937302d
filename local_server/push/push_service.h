// The Socket.IO side of the push channel: handshake, heartbeat, and the table from an event to the rule behind it.
// A connection belongs to the account whose token opened it, whatever its messages claim.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "local_server/meta/meta_service.h"
#include "local_server/push/friends.h"
#include "local_server/push/groups.h"
#include "local_server/push/matchmaker.h"

namespace Tavrin::Ostra::LocalServer {

class PushService final : public TextSocketListener {
public:
    PushService(MetaService& meta, const ServerClock& clock, RoomHost& rooms);

    void OnOpen(TextSocket& socket) override;
    void OnText(TextSocket& socket, const std::string& text) override;
    void OnClose(TextSocket& socket) override;
    void OnTick() override;

    // Every event that a client may send.
    std::vector<std::string> Events() const;

private:
    using Action = std::function<void(const UserCall&, const Json& message)>;

    struct Connection {
        std::chrono::steady_clock::time_point Deadline;  // For the next ping, or for the answer that is awaited.
        bool AwaitsAnswer = true;
        std::optional<int> UserIndex;
    };

    template <class Service, class Message>
    void Route(const char* event, Service& service, void (Service::*handle)(const UserCall&, const Message&));

    void Admit(TextSocket& socket, const std::string& credentials);
    void Handle(int userIndex, const SocketIOPacket& event);
    void SharePresence(const UserCall& call);

    MetaService& meta;
    const ServerClock& clock;
    Presence presence;
    Matchmaker matchmaker;
    Groups groups{presence, matchmaker};
    Friends friends{presence, groups};
    std::map<std::string, Action> actions;
    std::map<TextSocket*, Connection> connections;
};

}  // namespace Tavrin::Ostra::LocalServer
