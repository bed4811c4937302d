// The server's end of real-time connections, on the loopback address. Its owner's thread drives it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/peer_message.h"
#include "engine/net/udp_host.h"

namespace engine {

// A client that names another application, or sends what is no operation, is disconnected. A client may greet with a
// pass; a link whose pass the owner vouches for is admitted at once. So that links that prove nothing cannot keep
// others out, one address may hold only some links that are not admitted, and when links run short a newcomer is
// still let in: a link that has not been admitted and has had its chance to greet gives way to it, the oldest of the
// address that holds most such links.
struct PeerLimits {
    std::size_t LinksPerAddress = 32;  // That are not admitted.
    std::size_t Crowded = 192;         // Open links, of the 256 there are: the rest are for handshakes.
    // For a new link to greet, before it may be made to give way.
    std::chrono::milliseconds Patience{1000};
};

class PeerServer {
public:
    struct Arrival {
        LinkId Link;
        std::optional<PeerMessage> Operation;  // Nothing when the link has closed.
    };
    // Whether a greeting's pass is one of a known player.
    using Vouch = std::function<bool(const std::string& pass)>;

    PeerServer(std::uint16_t port, std::string application, PeerLimits limits = {},
               const std::string& listenAddress = "127.0.0.1")
        : host(port, listenAddress), application(std::move(application)), limits(limits) {}

    std::uint16_t Port() const { return host.Port(); }
    void SetVouch(Vouch check) { vouch = std::move(check); }

    std::vector<Arrival> Service(std::chrono::milliseconds wait);
    void Send(LinkId link, const PeerMessage& message) { host.Send(link, message.Encode()); }
    void Close(LinkId link) { host.Close(link); }
    // The link is one of a known player now, and is kept however crowded it gets.
    void Admit(LinkId link);

private:
    struct Link {
        std::uint32_t Address = 0;
        std::chrono::steady_clock::time_point Opened;
        bool Greeted = false;
        bool Admitted = false;
        std::string Pass;  // That it was admitted with.
    };

    std::optional<PeerMessage> Accept(LinkId link, const Bytes& packet);
    void Greet(LinkId link, const PeerMessage& greeting);
    // Lets the new link in, unless none may give way to it.
    void Open(LinkId link, std::uint32_t address, std::vector<Arrival>& arrivals);
    std::optional<LinkId> GiveWay(std::optional<std::uint32_t> address) const;
    void Drop(LinkId link, std::vector<Arrival>& arrivals);
    void Forget(LinkId link);
    std::size_t Unadmitted(std::uint32_t address) const;

    UdpHost host;
    std::string application;
    const PeerLimits limits;
    Vouch vouch;
    std::map<LinkId, Link> links;
    std::map<std::uint32_t, std::size_t> unadmittedByAddress;
};

}  // namespace engine
