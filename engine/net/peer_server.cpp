#include "engine/net/peer_server.h"

#include "engine/base/fault.h"

namespace engine {

std::vector<PeerServer::Arrival> PeerServer::Service(std::chrono::milliseconds wait) {
    std::vector<Arrival> arrivals;
    for (const UdpHost::Event& event : host.Service(wait)) {
        if (event.Type == UdpHost::Event::Kind::Closed) {
            if (greeted.erase(event.Link) > 0) arrivals.push_back({event.Link});
        } else if (event.Type == UdpHost::Event::Kind::Received) {
            if (auto operation = Accept(event.Link, event.Packet))
                arrivals.push_back({event.Link, std::move(operation)});
        }
    }
    return arrivals;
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
