// The server's end of real-time connections, on the loopback address. Its owner's thread drives it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/link_admission.h"
#include "engine/net/peer_message.h"
#include "engine/net/udp_host.h"

namespace engine {

// A client that names another application, or sends what is no operation, is disconnected. A client may greet with a
// pass that the owner vouches for; only the owner admits a link, once it has joined a battle, and says which of the
// joined links play no more. Who gives way when links run short is `DecideLink`'s.
class PeerServer {
public:
    struct Arrival {
        LinkId Link;
        std::optional<PeerMessage> Operation;  // Nothing when the link has closed.
        bool GaveWay = false;                  // Closed to make room for another, for it played nothing.
    };
    // Whether a greeting's pass is one of a known player.
    using Vouch = std::function<bool(const std::string& pass)>;
    // Whether the player of a joined link plays in no battle now.
    using Idleness = std::function<bool(LinkId link)>;
    // Told of each link that gives way or is refused, with the address that it is of and a line that names it.
    using Notice = std::function<void(const std::string& address, const std::string& line)>;

    PeerServer(std::uint16_t port, std::string application, PeerLimits limits = {},
               const std::string& listenAddress = "127.0.0.1")
        : host(port, listenAddress), application(std::move(application)), limits(limits) {}

    std::uint16_t Port() const { return host.Port(); }
    void SetVouch(Vouch check) { vouch = std::move(check); }
    void SetIdleness(Idleness check) { idleness = std::move(check); }
    void SetNotice(Notice told) { notice = std::move(told); }

    std::vector<Arrival> Service(std::chrono::milliseconds wait);
    void Send(LinkId link, const PeerMessage& message) { host.Send(link, message.Encode()); }
    void Close(LinkId link) { host.Close(link); }
    // The link has joined a battle: it is kept while its player plays, and counted apart.
    void Admit(LinkId link);

private:
    struct Link {
        std::uint32_t Address = 0;
        std::chrono::steady_clock::time_point Opened;
        bool Greeted = false;
        LinkKind Is = LinkKind::Stranger;
        std::string Pass;  // That held.
    };

    std::optional<PeerMessage> Accept(LinkId link, const Bytes& packet, std::vector<Arrival>& arrivals);
    void Greet(LinkId link, const PeerMessage& greeting, std::vector<Arrival>& arrivals);
    // Lets the new link in, unless none may give way to it.
    void Open(LinkId link, std::uint32_t address, std::vector<Arrival>& arrivals);
    // Carries out what the rules decide now that the link has come in, or has shown a pass.
    void Decide(LinkId newcomer, std::vector<Arrival>& arrivals);
    std::vector<LinkRecord> Records() const;
    std::string Say(const LinkVerdict& verdict, LinkId newcomer) const;
    void Drop(LinkId link, std::vector<Arrival>& arrivals, bool gaveWay = true);
    void Tell(std::uint32_t address, const std::string& line) const;

    UdpHost host;
    std::string application;
    const PeerLimits limits;
    Vouch vouch;
    Idleness idleness;
    Notice notice;
    std::map<LinkId, Link> links;
};

}  // namespace engine
