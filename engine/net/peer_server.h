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
// pass that the owner vouches for; only the owner admits a link, once it has shown what it is there for. So that
// links that are not admitted cannot keep others out, one address may hold only some of them, and when links run short
// a newcomer is still let in: a link that has not been admitted and has had its chance to greet gives way to it. The
// links that proved nothing go first, then those with a pass; of each, the oldest of the address that holds most.
struct PeerLimits {
    std::size_t LinksPerAddress = 32;    // Not admitted, and greeted with no pass that held.
    std::size_t VouchedPerAddress = 32;  // Not admitted, with a pass that held.
    std::size_t Crowded = 192;           // Open links, of the 256 there are: the rest are for handshakes.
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
    // Told of each link that gives way or is refused, in a line that names its address.
    using Notice = std::function<void(const std::string& line)>;

    PeerServer(std::uint16_t port, std::string application, PeerLimits limits = {},
               const std::string& listenAddress = "127.0.0.1")
        : host(port, listenAddress), application(std::move(application)), limits(limits) {}

    std::uint16_t Port() const { return host.Port(); }
    void SetVouch(Vouch check) { vouch = std::move(check); }
    void SetNotice(Notice told) { notice = std::move(told); }

    std::vector<Arrival> Service(std::chrono::milliseconds wait);
    void Send(LinkId link, const PeerMessage& message) { host.Send(link, message.Encode()); }
    void Close(LinkId link) { host.Close(link); }
    // The link is one of a known player now, and is kept however crowded it gets.
    void Admit(LinkId link);

private:
    // What a link has shown: the links of each kind but the last are counted by address.
    enum class Standing { Stranger, Vouched, Admitted };
    struct Link {
        std::uint32_t Address = 0;
        std::chrono::steady_clock::time_point Opened;
        bool Greeted = false;
        Standing Is = Standing::Stranger;
        std::string Pass;  // That held.
    };

    std::optional<PeerMessage> Accept(LinkId link, const Bytes& packet, std::vector<Arrival>& arrivals);
    void Greet(LinkId link, const PeerMessage& greeting, std::vector<Arrival>& arrivals);
    // Lets the new link in, unless none may give way to it.
    void Open(LinkId link, std::uint32_t address, std::vector<Arrival>& arrivals);
    // Of one kind at one address, or of any that is not admitted anywhere.
    std::optional<LinkId> GiveWay(std::optional<std::pair<std::uint32_t, Standing>> among) const;
    void Drop(LinkId link, std::vector<Arrival>& arrivals);
    void Forget(LinkId link);
    void Change(Link& link, Standing standing);
    std::size_t Count(std::uint32_t address, Standing standing) const;
    void Tell(const std::string& line) const;

    UdpHost host;
    std::string application;
    const PeerLimits limits;
    Vouch vouch;
    Notice notice;
    std::map<LinkId, Link> links;
    std::map<std::pair<std::uint32_t, Standing>, std::size_t> counts;
};

}  // namespace engine
