/*
 * Wraps an ENet host, either as a server of many links or as a client of one, and gives ENet's
 * peers numbers that callers can hold. What Send and Close queue travels when Service next runs,
 * which also turns ENet's events into the caller's. The map of links joins the two sides: IdOf
 * adds a peer, and a closing event, a refused connection or Drop removes it. After that, calls
 * with its number do nothing.
 */
#include "engine/net/udp_host.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/fault.h"
#include "engine/net/listen_failure.h"

namespace engine {
namespace {

constexpr std::size_t MaxLinks = 256;
constexpr std::size_t Channels = 1;
constexpr std::size_t MaxPacketSize = 64 * 1024;
// Bounds one call of Service, so a steady stream of packets can't keep it from returning. The rest
// waits for the next call.
constexpr std::size_t MaxEventsPerService = 1024;
constexpr enet_uint32 ShortestSilenceMillis = 4000;
constexpr enet_uint32 LongestSilenceMillis = 5000;
constexpr enet_uint32 LongestResendMillis = 750;

void StartLibrary() {
    // Runs once per process. The outcome is kept, so after a failure each later host fails here
    // too.
    static const bool started = enet_initialize() == 0;
    Expect(started, "Can't start the UDP library.");
}

// The library doubles its wait each time it sends a packet again. On a slow link, four losses of one packet would hold
// up all that follow for seconds, and then pass for silence.
void LimitResendWaits(ENetPeer& peer) {
    ENetList* unacknowledged = &peer.sentReliableCommands;
    for (auto* at = enet_list_begin(unacknowledged); at != enet_list_end(unacknowledged); at = enet_list_next(at)) {
        // The cast holds because the list node is the first member of ENet's command.
        enet_uint32& wait = reinterpret_cast<ENetOutgoingCommand*>(at)->roundTripTimeout;
        if (wait <= LongestResendMillis) continue;
        wait = LongestResendMillis;
        // ENet checks for resends only once nextTimeout has come, so a shortened wait needs that
        // moment moved up. A wait doubled from 400 to 800 is cut to 750, while one of 600 stays.
        peer.nextTimeout = peer.host->serviceTime;
    }
}

// The library keeps no reason when it cannot take the port, so a plain socket asks the system the same question.
int BindError(const ENetAddress& address) {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return errno;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(address.port);
    at.sin_addr.s_addr = address.host;
    // The error is taken before close can change errno. Zero means that the probe got the port
    // after all.
    const int error = bind(probe, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 ? 0 : errno;
    close(probe);
    return error;
}

}  // namespace

UdpHost::UdpHost(std::uint16_t port, const std::string& listenAddress) {
    StartLibrary();
    ENetAddress address{ENET_HOST_ANY, port};
    if (enet_address_set_host_ip(&address, listenAddress.c_str()) != 0) {
        const bool isIpv6 = listenAddress.find(':') != std::string::npos;
        Fail(fmt::format("Can't listen on {}{}{}:{} (UDP): {}.", isIpv6 ? "[" : "", listenAddress, isIpv6 ? "]" : "",
                         port, isIpv6 ? "the rooms take IPv4 addresses alone" : "that is not an address"));
    }
    ENetHost* const created = enet_host_create(&address, MaxLinks, Channels, 0, 0);
    if (!created) Fail(ListenFailure("UDP", listenAddress, port, BindError(address)));
    Adopt(created);
}

UdpHost::UdpHost(const std::string& serverName, std::uint16_t port) : isClient(true) {
    StartLibrary();
    ENetAddress server{ENET_HOST_ANY, port};
    Expect(enet_address_set_host(&server, serverName.c_str()) == 0, "Can't resolve " + serverName + ".");
    Adopt(enet_host_create(nullptr, 1, Channels, 0, 0));
    // A connected socket learns at once that nobody listens there.
    Expect(enet_socket_connect(host->socket, &server) == 0, "Can't reach " + serverName + ".");
    ENetPeer* peer = enet_host_connect(host.get(), &server, Channels, 0);
    Expect(peer != nullptr, "Can't start a link.");
    // Registers the peer as link 1 before any event, so that a refused first attempt can be
    // reported as Closed too.
    IdOf(peer);
}

UdpHost::~UdpHost() {
    // No Service follows to carry a queued goodbye, so it is sent here, while the host still
    // exists.
    for (const auto& [link, peer] : links) enet_peer_disconnect_now(peer, 0);
}

std::uint16_t UdpHost::Port() const {
    return host->address.port;
}

std::vector<UdpHost::Event> UdpHost::Service(std::chrono::milliseconds wait) {
    for (const auto& [link, peer] : links) LimitResendWaits(*peer);

    std::vector<Event> events;
    while (events.size() < MaxEventsPerService) {
        ENetEvent event;
        // Cleared so that an old ECONNREFUSED is not taken for a new refusal.
        errno = 0;
        // Only a round without events so far may wait; later ones gather what is ready.
        const int outcome = enet_host_service(host.get(), &event, events.empty() ? wait.count() : 0);
        if (outcome < 0 && isClient && errno == ECONNREFUSED) {
            for (const auto& [link, peer] : std::exchange(links, {})) events.push_back({Event::Kind::Closed, link});
        }
        if (outcome <= 0) break;

        const LinkId link = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            events.push_back({Event::Kind::Opened, link, {}, event.peer->address.host});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            events.push_back(
                {Event::Kind::Received, link, {event.packet->data, event.packet->data + event.packet->dataLength}});
            enet_packet_destroy(event.packet);
        } else {
            events.push_back({Event::Kind::Closed, link});
            // ENet reuses its peers: an entry left here would pass the old number to the next link
            // on this peer.
            links.erase(link);
        }
    }
    return events;
}

void UdpHost::Send(LinkId link, const Bytes& packet) {
    const auto found = links.find(link);
    if (found == links.end()) return;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only once it has accepted it. It refuses while the link is not
    // connected, and the copy must then be freed here.
    if (copy && enet_peer_send(found->second, 0, copy) != 0) enet_packet_destroy(copy);
}

void UdpHost::Close(LinkId link) {
    // The entry stays until Service reports the closing.
    if (const auto found = links.find(link); found != links.end()) enet_peer_disconnect_later(found->second, 0);
}

void UdpHost::Drop(LinkId link) {
    const auto found = links.find(link);
    if (found == links.end()) return;
    enet_peer_disconnect_now(found->second, 0);
    links.erase(found);
}

void UdpHost::Adopt(ENetHost* created) {
    Expect(created != nullptr, "Can't open the UDP port.");
    host.reset(created, enet_host_destroy);
    host->maximumPacketSize = MaxPacketSize;
    host->maximumWaitingData = 16 * MaxPacketSize;
}

// Gives a peer's number, or on first sight the next one, along with its silence limits. The zero
// keeps ENet's default for the resend limit.
LinkId UdpHost::IdOf(ENetPeer* peer) {
    const auto known = std::ranges::find(links, peer, [](const auto& entry) { return entry.second; });
    if (known != links.end()) return known->first;
    enet_peer_timeout(peer, 0, ShortestSilenceMillis, LongestSilenceMillis);
    links[++lastLink] = peer;
    return lastLink;
}

}  // namespace engine
