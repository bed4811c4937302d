// The server's end of real-time connections, on the loopback address. Its owner's thread drives it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/peer_message.h"
#include "engine/net/udp_host.h"

namespace engine {

// A client that names another application, or sends what is no operation, is disconnected.
class PeerServer {
public:
    struct Arrival {
        LinkId Link;
        std::optional<PeerMessage> Operation;  // Nothing when the link has closed.
    };

    PeerServer(std::uint16_t port, std::string application, const std::string& listenAddress = "127.0.0.1")
        : host(port, listenAddress), application(std::move(application)) {}

    std::uint16_t Port() const { return host.Port(); }

    std::vector<Arrival> Service(std::chrono::milliseconds wait);
    void Send(LinkId link, const PeerMessage& message) { host.Send(link, message.Encode()); }
    void Close(LinkId link) { host.Close(link); }

private:
    std::optional<PeerMessage> Accept(LinkId link, const Bytes& packet);

    UdpHost host;
    std::string application;
    std::set<LinkId> greeted;
};

}  // namespace engine
