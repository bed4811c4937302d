#include "engine/net/peer_server.h"

#include <fmt/format.h>

#include <arpa/inet.h>

#include <tuple>

#include "engine/base/fault.h"

namespace engine {

namespace {

std::string AddressText(std::uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    const in_addr raw{.s_addr = address};
    return inet_ntop(AF_INET, &raw, text, sizeof text) ? text : "an unknown address";
}

}  // namespace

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
            if (auto operation = Accept(event.Link, event.Packet, arrivals))
                arrivals.push_back({event.Link, std::move(operation)});
        }
    }
    return arrivals;
}

void PeerServer::Admit(LinkId link) {
    const auto found = links.find(link);
    if (found != links.end()) Change(found->second, Standing::Admitted);
}

void PeerServer::Open(LinkId link, std::uint32_t address, std::vector<Arrival>& arrivals) {
    links[link] = {address, std::chrono::steady_clock::now()};
    ++counts[{address, Standing::Stranger}];
    std::optional<LinkId> yielding;
    if (Count(address, Standing::Stranger) > limits.LinksPerAddress) {
        yielding = GiveWay(std::pair(address, Standing::Stranger));
        if (yielding) {
            Tell(fmt::format("{} holds {} room links that have shown nothing; its oldest gives way",
                             AddressText(address), limits.LinksPerAddress + 1));
        }
    } else if (links.size() > limits.Crowded) {
        yielding = GiveWay(std::nullopt);
        if (yielding) {
            const Link& chosen = links.at(*yielding);
            Tell(fmt::format("{} room links are open; one of {}'s that has joined no battle gives way to one from {}",
                             links.size(), AddressText(chosen.Address), AddressText(address)));
        }
    } else {
        return;
    }
    if (!yielding) {
        Tell(fmt::format("{} room links are open, and none may give way; one from {} is refused", links.size() - 1,
                         AddressText(address)));
    }
    Drop(yielding.value_or(link), arrivals);
}

// The oldest that has greeted without a pass that held, or that has not greeted within the patience; failing that,
// the oldest that has greeted with one. Of the address that holds most links of its kind.
std::optional<LinkId> PeerServer::GiveWay(std::optional<std::pair<std::uint32_t, Standing>> among) const {
    const auto now = std::chrono::steady_clock::now();
    const auto rank = [&](const Link& each) {
        return std::tuple(each.Is == Standing::Stranger, Count(each.Address, each.Is), now - each.Opened);
    };
    std::optional<LinkId> chosen;
    for (const auto& [link, each] : links) {
        const bool hadItsChance = each.Greeted || now - each.Opened > limits.Patience;
        if (each.Is == Standing::Admitted || !hadItsChance) continue;
        if (among && (each.Address != among->first || each.Is != among->second)) continue;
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
    Change(found->second, Standing::Admitted);
    links.erase(found);
}

// Admitted links are not counted.
void PeerServer::Change(Link& link, Standing standing) {
    if (link.Is == standing) return;
    const auto was = counts.find({link.Address, link.Is});
    if (was != counts.end() && --was->second == 0) counts.erase(was);
    link.Is = standing;
    if (standing != Standing::Admitted) ++counts[{link.Address, standing}];
}

std::size_t PeerServer::Count(std::uint32_t address, Standing standing) const {
    const auto found = counts.find({address, standing});
    return found == counts.end() ? 0 : found->second;
}

void PeerServer::Tell(const std::string& line) const {
    if (notice) notice(line);
}

std::optional<PeerMessage> PeerServer::Accept(LinkId link, const Bytes& packet, std::vector<Arrival>& arrivals) {
    try {
        PeerMessage message = PeerMessage::Decode(packet);
        if (message.Type == PeerMessage::Kind::Operation && links.at(link).Greeted) return message;
        Expect(message.Type == PeerMessage::Kind::Greeting && message.Text == application, "No greeting.");
        Greet(link, message, arrivals);
    } catch (const std::exception&) {
        Close(link);
    }
    return std::nullopt;
}

// A pass is kept by one link at a time: a player who connects again lets go of the link he had. One address may hold
// only so many links with a pass that have not been admitted: its oldest of them gives way to the newest.
void PeerServer::Greet(LinkId link, const PeerMessage& greeting, std::vector<Arrival>& arrivals) {
    Link& greeted = links.at(link);
    greeted.Greeted = true;
    Send(link, PeerMessage{.Type = PeerMessage::Kind::Greeting, .Text = greeting.Text});
    const PeerValue given = greeting.Parameters.ValueOr(PeerMessage::PassKey, {});
    const auto* pass = std::get_if<std::string>(&given);
    if (!pass || pass->empty() || !vouch || !vouch(*pass)) return;
    for (const auto& [other, each] : links) {
        if (other != link && each.Pass == *pass) Close(other);
    }
    greeted.Pass = *pass;
    Change(greeted, Standing::Vouched);
    if (Count(greeted.Address, Standing::Vouched) <= limits.VouchedPerAddress) return;
    const std::uint32_t address = greeted.Address;
    if (const std::optional<LinkId> oldest = GiveWay(std::pair(address, Standing::Vouched))) {
        Tell(fmt::format("{} holds {} players' room links that have joined no battle; its oldest gives way",
                         AddressText(address), limits.VouchedPerAddress + 1));
        Drop(*oldest, arrivals);
    }
}

}  // namespace engine
