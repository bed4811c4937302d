#include "engine/net/peer_server.h"

#include "engine/base/fault.h"

namespace engine {

std::vector<PeerServer::Arrival> PeerServer::Service(std::chrono::milliseconds wait) {
    std::vector<Arrival> arrivals;
    for (const UdpHost::Event& event : host.Service(wait)) {
        if (event.Type == UdpHost::Event::Kind::Opened) {
            Open(event.Link, event.Address);
        } else if (event.Type == UdpHost::Event::Kind::Closed) {
            Forget(event.Link);
            if (greeted.erase(event.Link) > 0) arrivals.push_back({event.Link});
        } else if (addresses.contains(event.Link)) {
            if (auto operation = Accept(event.Link, event.Packet))
                arrivals.push_back({event.Link, std::move(operation)});
        }
    }
    if (addresses.size() >= limits.Crowded) CloseTheUnadmitted();
    return arrivals;
}

void PeerServer::Open(LinkId link, std::uint32_t address) {
    if (linksByAddress[address] >= limits.LinksPerAddress) return host.Close(link);
    ++linksByAddress[address];
    addresses[link] = address;
    waiting[link] = std::chrono::steady_clock::now();
}

void PeerServer::Forget(LinkId link) {
    waiting.erase(link);
    const auto found = addresses.find(link);
    if (found == addresses.end()) return;
    if (--linksByAddress[found->second] == 0) linksByAddress.erase(found->second);
    addresses.erase(found);
}

void PeerServer::CloseTheUnadmitted() {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(waiting, [&](const auto& entry) {
        if (now - entry.second <= limits.Patience) return false;
        host.Close(entry.first);
        return true;
    });
}

std::optional<PeerMessage> PeerServer::Accept(LinkId link, const Bytes& packet) {
    try {
        PeerMessage message = PeerMessage::Decode(packet);
        if (message.Type == PeerMessage::Kind::Operation && greeted.contains(link)) return message;
        Expect(message.Type == PeerMessage::Kind::Greeting && message.Text == application, "No greeting.");
        greeted.insert(link);
        Send(link, message);
    } catch (const std::exception&) {
        Close(link);
    }
    return std::nullopt;
}

}  // namespace engine
