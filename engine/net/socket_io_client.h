// A Socket.IO connection over WebSocket that keeps its heartbeat and reconnects by itself until it is closed.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/socket_io_packet.h"
#include "engine/net/url.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/subject.h"

namespace engine {

class WebSocket;

class SocketIOClient {
public:
    // The address includes the service's path, usually "/socket.io/".
    explicit SocketIOClient(Url address);
    ~SocketIOClient();

    // The server has accepted the connection; true when the client made it again by itself.
    Subject<bool> Connected;
    // An open connection was lost, or the server refused or ended it. Only a lost one is made again.
    Subject<std::string> Failed;
    Subject<SocketIOPacket> Received;

    // The credentials are JSON text for the handshake, or empty. Does nothing unless the client is closed.
    void Open(std::string newCredentials);
    void Close();
    bool IsOpen() const { return state == State::Open; }

    // Held until the connection is open. Close drops what is held.
    void Send(const SocketIOPacket& event);

private:
    enum class State { Closed, Waiting, Connecting, Open };
    using RealClock = std::chrono::steady_clock;

    void Dial();
    void Poll();
    void Handle(const SocketIOPacket& packet);
    void OnHandshake(const std::string& json);
    void OnAccepted();
    void OnLost(const std::string& reason);

    Url address;
    std::string credentials;
    State state = State::Closed;
    // Shared so that a poll can tell when a callback has replaced it.
    std::shared_ptr<WebSocket> socket;
    std::vector<std::string> held;
    bool wasOpen = false;
    int failures = 0;
    // The server's heartbeat keeps real time, whatever the game's clock does.
    RealClock::duration longestSilence{};
    RealClock::time_point lastHeard;
    PendingWork connecting;
    Subscription activity;
};

}  // namespace engine
