/*
 * Keeps a record of each open link and turns the host's events into arrivals for the owner.
 * Service drives it all: a new link is recorded and put to DecideLink, and a packet goes through
 * Accept, which returns the operations of greeted links and passes greetings to Greet. A pass that
 * is vouched for puts the link to DecideLink again. Links that must go are erased by Drop in the
 * middle of a batch, so later events may name links that are no longer in `links`.
 */
#include "engine/net/peer_server.h"

#include <fmt/format.h>

#include <arpa/inet.h>

#include "engine/base/fault.h"

namespace engine {

namespace {

std::string AddressText(std::uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    // The address goes in unchanged, so it must already be in network byte order, as inet_ntop
    // expects.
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
            // Drop has already erased the record and reported the closing if there was one to
            // report.
            if (found == links.end()) continue;
            // A link that never greeted has given the owner no operation, so its end is not
            // reported either.
            if (found->second.Greeted) arrivals.push_back({event.Link});
            links.erase(found);
        } else if (links.contains(event.Link)) {
            if (auto operation = Accept(event.Link, event.Packet, arrivals))
                arrivals.push_back({event.Link, std::move(operation)});
        }
    }
    return arrivals;
}

void PeerServer::Admit(LinkId link) {
    const auto found = links.find(link);
    // The link may have closed since the owner received its operation; an unknown link is ignored.
    if (found != links.end()) found->second.Is = LinkKind::Joined;
}

void PeerServer::Open(LinkId link, std::uint32_t address, std::vector<Arrival>& arrivals) {
    links[link] = {address, std::chrono::steady_clock::now()};
    Decide(link, arrivals);
}

void PeerServer::Decide(LinkId newcomer, std::vector<Arrival>& arrivals) {
    // The newcomer is already in `links`, so the records and the counts include it.
    const LinkVerdict verdict = DecideLink(Records(), newcomer, limits);
    using Rule = LinkVerdict::Rule;
    if (verdict.Applied == Rule::None) return;
    // A player who comes back is no news for the host.
    const bool isOwn = verdict.Applied == Rule::OwnOldLink;
    // Told before the drop, because both the address and the line are read from records that Drop
    // erases. Under Full the address is the newcomer's, otherwise that of the link that gives way.
    if (!isOwn)
        Tell(links.at(verdict.Applied == Rule::Full ? newcomer : *verdict.GivesWay).Address, Say(verdict, newcomer));
    // When a player's own old link is replaced, GaveWay stays false, and the owner sees an
    // ordinary closing.
    if (verdict.GivesWay) Drop(*verdict.GivesWay, arrivals, !isOwn);
}

// Whether a joined link is idle matters only once links run short, and is the owner's to find out.
std::vector<LinkRecord> PeerServer::Records() const {
    const auto now = std::chrono::steady_clock::now();
    const bool crowded = links.size() > limits.Crowded;
    std::vector<LinkRecord> records;
    records.reserve(links.size());
    for (const auto& [id, link] : links) {
        // The order of the conditions keeps the owner's callback from being asked unless links are
        // crowded, the link has joined and a callback is set.
        const bool idle = crowded && link.Is == LinkKind::Joined && idleness && idleness(id);
        records.push_back({id, link.Address, now - link.Opened, link.Is, link.Greeted, idle, link.Pass});
    }
    return records;
}

std::string PeerServer::Say(const LinkVerdict& verdict, LinkId newcomer) const {
    using Rule = LinkVerdict::Rule;
    const std::string address = AddressText(links.at(newcomer).Address);
    switch (verdict.Applied) {
        case Rule::StrangersOfAddress:
            // One more than the limit, to count the newcomer: with a limit of 4 the line says 5.
            return fmt::format("{} holds {} room links that have shown nothing; its oldest gives way", address,
                               limits.LinksPerAddress + 1);
        case Rule::VouchedOfAddress:
            return fmt::format("{} holds {} players' room links that have joined no battle; its oldest gives way",
                               address, limits.VouchedPerAddress + 1);
        case Rule::Crowded: {
            const Link& chosen = links.at(*verdict.GivesWay);
            const std::string_view what = chosen.Is == LinkKind::Joined ? "whose player plays no more, or beyond its "
                                                                          "address's share,"
                                                                        : "that has joined no battle";
            return fmt::format("{} room links are open; one of {}'s {} gives way to one from {}", links.size(),
                               AddressText(chosen.Address), what, address);
        }
        // The refused newcomer is still recorded here and is left out of the count: 101 records
        // are told as 100 open links.
        case Rule::Full:
            return fmt::format("{} room links are open, and none may give way; one from {} is refused",
                               links.size() - 1, address);
        // Decide asks for no line in these two cases.
        case Rule::OwnOldLink:
        case Rule::None:
            break;
    }
    return {};
}

// At once, so that its place is free for the next.
void PeerServer::Drop(LinkId link, std::vector<Arrival>& arrivals, bool gaveWay) {
    host.Drop(link);
    // Greeted has to be read before the record is erased. An arrival without an operation tells
    // the owner that the link is closed.
    if (links.at(link).Greeted) arrivals.push_back({link, std::nullopt, gaveWay});
    links.erase(link);
}

void PeerServer::Tell(std::uint32_t address, const std::string& line) const {
    if (notice) notice(AddressText(address), line);
}

std::optional<PeerMessage> PeerServer::Accept(LinkId link, const Bytes& packet, std::vector<Arrival>& arrivals) {
    try {
        PeerMessage message = PeerMessage::Decode(packet);
        if (message.Type == PeerMessage::Kind::Operation && links.at(link).Greeted) return message;
        // An operation sent before the greeting also ends up here and fails, as do replies, events
        // and a greeting for another application.
        Expect(message.Type == PeerMessage::Kind::Greeting && message.Text == application, "No greeting.");
        Greet(link, message, arrivals);
    } catch (const std::exception&) {
        // Only the host is told to close. The record stays until the Closed event, when Service
        // reports the end of a link that had greeted.
        Close(link);
    }
    return std::nullopt;
}

// A pass is kept by one link at a time: a player who connects again takes the place of the link he had.
void PeerServer::Greet(LinkId link, const PeerMessage& greeting, std::vector<Arrival>& arrivals) {
    Link& greeted = links.at(link);
    greeted.Greeted = true;
    Send(link, PeerMessage{.Type = PeerMessage::Kind::Greeting, .Text = greeting.Text});
    const PeerValue given = greeting.Parameters.ValueOr(PeerMessage::PassKey, {});
    const auto* pass = std::get_if<std::string>(&given);
    // A missing pass, one that is not a text, or one that nobody vouches for does not end the
    // link: it stays greeted, without the standing of a vouched one.
    if (!pass || pass->empty() || !vouch || !vouch(*pass)) return;
    // Set before Decide, whose records carry the pass and the kind to the rules. Decide may erase
    // records, so `greeted` is not to be used after it.
    greeted.Pass = *pass;
    greeted.Is = LinkKind::Vouched;
    Decide(link, arrivals);
}

}  // namespace engine
