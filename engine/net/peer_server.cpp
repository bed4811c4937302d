#include "engine/net/peer_server.h"

#include "engine/base/fault.h"

namespace engine {

std::vector<PeerServer::Arrival> PeerServer::Service(std::chrono::milliseconds wait) {
    std::vector<Arrival> arrivals;
    for (const UdpHost::Event& event : host.Service(wait)) {
        if (event.Type == UdpHost::Event::Kind::Opened) {
            Open(event.Link, event.Address, arrivals);
        } else if (event.Type == UdpHost::Event::Kind::Closed) {
            const auto found = links.find(event.Link);
            if (found != links.end() && found->second.Greeted) arrivals.push_back({event.Link});
            Forget(event.Link);
        } else if (links.contains(event.Link)) {
            if (auto operation = Accept(event.Link, event.Packet))
                arrivals.push_back({event.Link, std::move(operation)});
        }
    }
    return arrivals;
}

void PeerServer::Admit(LinkId link) {
    const auto found = links.find(link);
    if (found == links.end() || std::exchange(found->second.Admitted, true)) return;
    if (--unadmittedByAddress[found->second.Address] == 0) unadmittedByAddress.erase(found->second.Address);
}

void PeerServer::Open(LinkId link, std::uint32_t address, std::vector<Arrival>& arrivals) {
    links[link] = {address, std::chrono::steady_clock::now()};
    ++unadmittedByAddress[address];
    std::optional<std::uint32_t> scope;
    if (Unadmitted(address) > limits.LinksPerAddress) {
        scope = address;
    } else if (links.size() <= limits.Crowded) {
        return;
    }
    Drop(GiveWay(scope).value_or(link), arrivals);
}

// Of the address, or of the one with most links that are not admitted: the oldest that has greeted without a pass
// that held, or that has not greeted within the patience.
std::optional<LinkId> PeerServer::GiveWay(std::optional<std::uint32_t> address) const {
    const auto now = std::chrono::steady_clock::now();
    const auto rank = [&](const Link& each) { return std::pair(Unadmitted(each.Address), now - each.Opened); };
    std::optional<LinkId> chosen;
    for (const auto& [link, each] : links) {
        const bool hadItsChance = each.Greeted || now - each.Opened > limits.Patience;
        if (each.Admitted || !hadItsChance || (address && each.Address != *address)) continue;
        if (!chosen || rank(each) > rank(links.at(*chosen))) chosen = link;
    }
    return chosen;
}

// At once, so that its place is free for the next.
void PeerServer::Drop(LinkId link, std::vector<Arrival>& arrivals) {
    host.Drop(link);
    if (links.at(link).Greeted) arrivals.push_back({link});
    Forget(link);
}

void PeerServer::Forget(LinkId link) {
    const auto found = links.find(link);
    if (found == links.end()) return;
    if (!found->second.Admitted && --unadmittedByAddress[found->second.Address] == 0)
        unadmittedByAddress.erase(found->second.Address);
    links.erase(found);
}

std::size_t PeerServer::Unadmitted(std::uint32_t address) const {
    const auto found = unadmittedByAddress.find(address);
    return found == unadmittedByAddress.end() ? 0 : found->second;
}

std::optional<PeerMessage> PeerServer::Accept(LinkId link, const Bytes& packet) {
    try {
        PeerMessage message = PeerMessage::Decode(packet);
        if (message.Type == PeerMessage::Kind::Operation && links.at(link).Greeted) return message;
        Expect(message.Type == PeerMessage::Kind::Greeting && message.Text == application, "No greeting.");
        Greet(link, message);
    } catch (const std::exception&) {
        Close(link);
    }
    return std::nullopt;
}

// A pass is kept by one link at a time: a player who connects again lets go of the link he had.
void PeerServer::Greet(LinkId link, const PeerMessage& greeting) {
    Link& greeted = links.at(link);
    greeted.Greeted = true;
    const PeerValue given = greeting.Parameters.ValueOr(PeerMessage::PassKey, {});
    const auto* pass = std::get_if<std::string>(&given);
    if (pass && !pass->empty() && vouch && vouch(*pass)) {
        for (const auto& [other, each] : links) {
            if (other != link && each.Admitted && each.Pass == *pass) Close(other);
        }
        greeted.Pass = *pass;
        Admit(link);
    }
    Send(link, PeerMessage{.Type = PeerMessage::Kind::Greeting, .Text = greeting.Text});
}

}  // namespace engine
