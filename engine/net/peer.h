// The client's end of a real-time connection. It is served on a thread of its own, so that a long frame does not lose
// it, and everything it reports arrives on the main thread, in order.
#pragma once

#include <memory>
#include <string>

#include "engine/net/peer_message.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace engine {

enum class PeerState { Disconnected, Connecting, InitializingApplication, Connected, Disconnecting };

class Peer : public Tracked {
public:
    Peer();
    ~Peer();

    // Replies and events.
    Subject<PeerMessage> Received;
    Subject<std::string> Diagnostics;

    const ObservableValue<PeerState>& State() const { return state; }
    // Of the last attempt that could be started.
    const std::string& LastAddress() const { return lastAddress; }
    const std::string& LastApplication() const { return lastApplication; }
    const std::string& LastPass() const { return lastPass; }

    // The address is "host:port". False, with a diagnostic, when it is not or when the peer is not disconnected. The
    // greeting carries the pass, if there is one, by which the server knows a player's link from others.
    bool Connect(std::string address, std::string application, std::string pass = {});
    // Nothing more is reported, but what was sent is still delivered if the server can be reached.
    void Disconnect();
    // Reliable and in order. False unless the peer is connected.
    bool Send(const PeerMessage& message);

private:
    class Session;
    struct ClosingSessions;

    void OnOpened();
    void OnPacket(const Bytes& packet);
    void OnClosed(const std::string& complaint);

    ObservableValue<PeerState> state;
    std::string lastAddress;
    std::string lastApplication;
    std::string lastPass;
    std::unique_ptr<Session> session;
    PendingWork connecting;
};

}  // namespace engine
