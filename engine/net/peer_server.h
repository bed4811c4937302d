// The server's end of real-time connections, on the loopback address. Its owner's thread drives it.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/peer_message.h"
#include "engine/net/udp_host.h"

namespace engine {

// A client that names another application, or sends what is no operation, is disconnected. So that nobody can take
// all the links, one address may hold only some of them, and when they run short the links that the owner has not
// admitted within the patience are closed.
struct PeerLimits {
    std::size_t LinksPerAddress = 32;
    std::size_t Crowded = 96;  // Open links, of the 128 there are.
    std::chrono::milliseconds Patience{5000};
};

class PeerServer {
public:
    struct Arrival {
        LinkId Link;
        std::optional<PeerMessage> Operation;  // Nothing when the link has closed.
    };

    PeerServer(std::uint16_t port, std::string application, PeerLimits limits = {},
               const std::string& listenAddress = "127.0.0.1")
        : host(port, listenAddress), application(std::move(application)), limits(limits) {}

    std::uint16_t Port() const { return host.Port(); }

    std::vector<Arrival> Service(std::chrono::milliseconds wait);
    void Send(LinkId link, const PeerMessage& message) { host.Send(link, message.Encode()); }
    void Close(LinkId link) { host.Close(link); }
    // The link is one of a known player now, and is kept however crowded it gets.
    void Admit(LinkId link) { waiting.erase(link); }

private:
    std::optional<PeerMessage> Accept(LinkId link, const Bytes& packet);
    void Open(LinkId link, std::uint32_t address);
    void Forget(LinkId link);
    void CloseTheUnadmitted();

    UdpHost host;
    std::string application;
    const PeerLimits limits;
    std::set<LinkId> greeted;
    std::map<LinkId, std::uint32_t> addresses;
    std::map<std::uint32_t, std::size_t> linksByAddress;
    std::map<LinkId, std::chrono::steady_clock::time_point> waiting;  // Since they opened.
};

}  // namespace engine
