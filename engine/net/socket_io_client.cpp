/*
 * Keeps one Socket.IO session going by polling a WebSocket in the network phase of each frame.
 * Dial opens the socket, Poll hands decoded packets to Handle, the handshake is answered with the
 * credentials, and the server's acceptance opens the client and releases the held events. A loss
 * at any stage leads through OnLost to a timer that dials again, until Close stops it. `activity`
 * holds either the polling or the retry timer, so setting one ends the other.
 */
#include "engine/net/socket_io_client.h"

#include <algorithm>
#include <utility>

#include "engine/net/web_socket.h"
#include "engine/reactive/timers.h"

namespace engine {

namespace {

using Kind = SocketIOPacket::Kind;

// Holds from dialling until the handshake brings the server's own intervals.
constexpr auto ConnectTimeout = 20s;
constexpr int LongestRetrySeconds = 5;

}  // namespace

SocketIOClient::SocketIOClient(Url address) : address(std::move(address)) {}

SocketIOClient::~SocketIOClient() {
    Close();
}

void SocketIOClient::Open(std::string newCredentials) {
    if (state != State::Closed) return;
    credentials = std::move(newCredentials);
    wasOpen = false;
    failures = 0;
    Dial();
}

void SocketIOClient::Close() {
    if (IsOpen()) {
        socket->Send(SocketIOPacket{Kind::Disconnect}.Encode());
        // The last chance for the goodbye to leave before the socket is released; what this poll
        // returns is ignored.
        socket->Poll();
    }
    state = State::Closed;
    socket.reset();
    held.clear();
    connecting.reset();
    activity.Dispose();
}

void SocketIOClient::Send(const SocketIOPacket& event) {
    if (IsOpen()) {
        socket->Send(event.Encode());
    } else {
        // Kept as encoded text through failed attempts, and sent in order by OnAccepted.
        held.push_back(event.Encode());
    }
}

void SocketIOClient::Dial() {
    state = State::Connecting;
    socket = WebSocket::Connect(address, address.Path + "?EIO=4&transport=websocket");
    longestSilence = ConnectTimeout;
    lastHeard = RealClock::now();
    connecting = Loop::BeginWork();
    activity = EveryFrame(Phase::Network).Subscribe([this] { Poll(); });
}

void SocketIOClient::Poll() {
    // A subscriber called from Handle may close or reopen the client. The old socket then loses
    // its owner, this pointer expires, and the events left over from it are not handled.
    const std::weak_ptr<WebSocket> polled = socket;
    for (const WebSocket::Event& event : socket->Poll()) {
        if (event.Type == WebSocket::Event::Kind::Closed) return OnLost(event.Text);
        lastHeard = RealClock::now();
        if (const std::optional<SocketIOPacket> packet = SocketIOPacket::Decode(event.Text)) Handle(*packet);
        if (polled.expired()) return;
    }
    // Checked after the waiting events are read, so that one long frame does not pass for silence.
    if (RealClock::now() - lastHeard > longestSilence) OnLost("The server has fallen silent");
}

void SocketIOClient::Handle(const SocketIOPacket& packet) {
    switch (packet.Type) {
        case Kind::Open:
            return OnHandshake(packet.Data);
        case Kind::Connect:
            return OnAccepted();
        case Kind::Ping:
            return socket->Send(SocketIOPacket{Kind::Pong}.Encode());
        case Kind::Event:
            return Received.Emit(packet);
        case Kind::Close:
            return OnLost("The server has closed the connection");
        case Kind::Disconnect:
        case Kind::ConnectError:
            // Closed before the subscribers hear of it, so that there is no retry and a subscriber
            // may call Open at once.
            Close();
            return Failed.Emit(packet.Data.empty() ? "The server has ended the session" : packet.Data);
        case Kind::Pong:
        case Kind::Noop:
            return;
    }
}

void SocketIOClient::OnHandshake(const std::string& json) {
    const std::optional<SocketIOHandshake> handshake = SocketIOHandshake::FromJson(json);
    if (!handshake) return OnLost("The server's handshake is malformed");
    // A ping is due within the interval and may be late by the timeout: 25 s and 20 s allow 45 s
    // of silence.
    longestSilence = handshake->PingInterval + handshake->PingTimeout;
    socket->Send(SocketIOPacket{.Type = Kind::Connect, .Data = credentials}.Encode());
}

void SocketIOClient::OnAccepted() {
    if (IsOpen()) return;
    state = State::Open;
    failures = 0;
    connecting.reset();
    // Sent before Connected is emitted, so that held events go ahead of those a subscriber sends
    // in answer.
    for (std::string& frame : std::exchange(held, {})) socket->Send(std::move(frame));
    // Gives false the first time after Open and true from then on.
    Connected.Emit(std::exchange(wasOpen, true));
}

void SocketIOClient::OnLost(const std::string& reason) {
    const bool lostWhileOpen = IsOpen();
    state = State::Waiting;
    socket.reset();
    connecting.reset();
    // The wait grows by a second with each failure in a row: 1, 2, 3, 4, 5, and then 5 each time.
    // An accepted connection starts it over.
    activity = Timer(Seconds(std::min(++failures, LongestRetrySeconds))).Subscribe([this] { Dial(); });
    // Failed retries are silent. Emitted last, so that a subscriber that calls Close also cancels
    // the timer just set.
    if (lostWhileOpen) Failed.Emit(reason);
}

}  // namespace engine
