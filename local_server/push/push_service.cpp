/*
 * Runs the push channel: logs sockets in, keeps them alive with pings, and turns their events into
 * actions on friends, groups and the matchmaker. A connection has no user until Admit accepts its
 * credentials, and until then any packet but Connect closes it. Events go to Handle, which looks
 * up the action and runs it in a transaction as the connection's own user. What the actions post
 * collects in presence and goes out with a Flush once the transaction is over.
 */
#include "local_server/push/push_service.h"

#include "local_server/accounts/secrets.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Kind = SocketIOPacket::Kind;
using std::chrono::steady_clock;

// A ping goes out 25 s after login or the last Pong, and the link is closed if 20 s more pass
// without a Pong. The handshake tells the client both times.
constexpr std::chrono::seconds PingInterval{25};
constexpr std::chrono::seconds PingTimeout{20};

void Send(TextSocket& socket, Kind kind, std::string data = {}) {
    socket.Send(SocketIOPacket{kind, {}, std::move(data)}.Encode());
}

std::string ObjectWith(std::string key, std::string value) {
    return Json(Json::Object{{std::move(key), std::move(value)}}).Dump();
}

}  // namespace

template <class Service, class Message>
void PushService::Route(const char* event, Service& service, void (Service::*handle)(const UserCall&, const Message&)) {
    // The action keeps a reference to the service, which must live as long as the action does.
    actions[event] = [&service, handle](const UserCall& call, const Json& message) {
        (service.*handle)(call, Routes::Read<Message>(message));
    };
}

PushService::PushService(MetaService& meta, const ServerClock& clock, RoomHost& rooms)
    : meta(meta), clock(clock), matchmaker(presence, rooms) {
    // Posts leave in the order made, so missed requests and approvals reach the client before the
    // current standings. The message is ignored, as the connection already says who calls.
    actions["registerIndex"] = [this](const UserCall& call, const Json&) {
        friends.CatchUp(call);
        groups.Greet(call);
        SharePresence(call);
    };
    actions["enterMatchmaker"] = [this](const UserCall& call, const Json&) { matchmaker.Enter(call); };
    actions["leaveMatchmaker"] = [this](const UserCall& call, const Json&) { matchmaker.Leave(call); };
    Route("sendFriendRequest", friends, &Friends::SendRequest);
    Route("approveFriendRequest", friends, &Friends::Approve);
    Route("rejectFriendRequest", friends, &Friends::Reject);
    Route("removeFriendRequest", friends, &Friends::Remove);
    Route("group_addUser", groups, &Groups::AddUser);
    Route("group_removeUser", groups, &Groups::RemoveUser);
    Route("group_ready", groups, &Groups::SetReady);
    Route("group_start", groups, &Groups::Start);
}

void PushService::OnOpen(TextSocket& socket) {
    connections[&socket].Deadline = steady_clock::now() + PingTimeout;
    Send(socket, Kind::Open, SocketIOHandshake{NewId(), PingInterval, PingTimeout}.ToJson());
}

void PushService::OnText(TextSocket& socket, const std::string& text) {
    const std::optional<SocketIOPacket> packet = SocketIOPacket::Decode(text);
    Connection& connection = connections.at(&socket);
    if (!packet || packet->Type == Kind::Close || packet->Type == Kind::Disconnect) {
        socket.Close();
    } else if (!connection.UserIndex) {
        packet->Type == Kind::Connect ? Admit(socket, packet->Data) : socket.Close();
    } else if (packet->Type == Kind::Pong) {
        connection = {steady_clock::now() + PingInterval, false, connection.UserIndex};
    } else if (packet->Type == Kind::Event) {
        Handle(*connection.UserIndex, *packet);
    }
}

void PushService::OnClose(TextSocket& socket) {
    const std::optional<int> userIndex = connections.extract(&socket).mapped().UserIndex;
    // A socket that never logged in or was replaced ends here with nobody told, as the player was
    // not online through it.
    if (!userIndex || !presence.Detach(*userIndex, socket)) return;
    meta.TransactAs(*userIndex, [this](const UserCall& call) {
        // The player already counts as offline, and gives up the queue place and readiness before
        // SharePresence, so friends and group are shown the final state.
        matchmaker.Leave(call);
        groups.LoseLink(call);
        SharePresence(call);
    });
    presence.Flush();
}

void PushService::OnTick() {
    const steady_clock::time_point now = steady_clock::now();
    for (auto& [socket, connection] : connections) {
        if (now < connection.Deadline) continue;
        // Close does not call OnClose from inside, so the map is not changed under the loop. The
        // new deadline keeps the next ticks from closing the socket again at once.
        connection.AwaitsAnswer ? socket->Close() : Send(*socket, Kind::Ping);
        connection = {now + PingTimeout, true, connection.UserIndex};
    }
    if (!matchmaker.IsOverdue(clock.Now())) return;
    // One overdue searcher takes the whole queue along, including those who still had time to
    // wait.
    meta.Transact([this](const Call& call) { matchmaker.Dispatch(call); });
    presence.Flush();
}

std::vector<std::string> PushService::Events() const {
    std::vector<std::string> events;
    for (const auto& [event, action] : actions) events.push_back(event);
    return events;
}

void PushService::Admit(TextSocket& socket, const std::string& credentials) {
    int userIndex = 0;
    PlayerStanding standing;
    try {
        const std::string token = Routes::Read<PushCredentials>(Routes::ParseObject(credentials)).token;
        meta.Transact([&](const Call& call) {
            const Account& account = Authenticate(call, token);
            userIndex = account.model.index;
            standing = {userIndex, !account.history.empty()};
        });
    } catch (const Refusal& refusal) {
        Send(socket, Kind::ConnectError, ObjectWith("message", refusal.what()));
        return socket.Close();
    }
    // The server says in its log which cap was met.
    if (!socket.Admit(standing)) {
        Send(socket, Kind::ConnectError, ObjectWith("message", "The server holds as many players as it can"));
        return socket.Close();
    }
    // This marks the login. Friends and group are told only once the client sends registerIndex.
    connections.at(&socket) = {steady_clock::now() + PingInterval, false, userIndex};
    // The replaced socket's OnClose comes later and stops at Detach, so the new login stays.
    if (TextSocket* replaced = presence.Attach(userIndex, socket)) {
        // Told to go, the other client does not come back to take the account in its turn.
        Send(*replaced, Kind::Disconnect);
        replaced->Close();
    }
    Send(socket, Kind::Connect, ObjectWith("sid", NewId()));
}

void PushService::Handle(int userIndex, const SocketIOPacket& event) {
    const auto action = actions.find(event.Name);
    if (action == actions.end()) return;
    try {
        const Json message = Routes::ParseObject(event.TextArgument().value_or(event.Data));
        meta.TransactAs(userIndex, [&](const UserCall& call) { action->second(call, message); });
    } catch (const Refusal& refusal) {
        const std::string key = refusal.Code == Status::BadRequest ? "item_friend_error_parsing" : refusal.what();
        // Drops what the refused action had posted before it failed, so that the error goes out
        // alone. Events without the group prefix, the matchmaker's included, are answered with
        // friend_error.
        presence.Discard();
        presence.Post(userIndex, event.Name.starts_with("group_") ? "group_error" : "friend_error", FriendError{key});
    }
    presence.Flush();
}

void PushService::SharePresence(const UserCall& call) {
    friends.Introduce(call);
    groups.Refresh(call);
}

}  // namespace Tavrin::Ostra::LocalServer
