// Who of the room server's links gives way, and who is refused, decided over plain records of the links: the server
// only carries out what this decides.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/udp_host.h"

namespace engine {

// So that links that play nothing cannot keep others out, one address may hold only some of each kind, and when links
// run short a newcomer is still let in: a link that has had its chance and shows no play gives way to it. The links
// that proved nothing go first, then those with a pass that joined nothing, then the joined that have stopped playing,
// then the joined beyond an address's share; of each, the oldest of the address that holds most of that kind.
struct PeerLimits {
    std::size_t LinksPerAddress = 32;    // Not joined, and greeted with no pass that held.
    std::size_t VouchedPerAddress = 32;  // Not joined, with a pass that held.
    std::size_t JoinedPerAddress = 32;   // Joined, kept beyond this only while links do not run short.
    std::size_t Crowded = 192;           // Open links, of the 256 there are: the rest are for handshakes.
    // For a new link to greet, before it may be made to give way.
    std::chrono::milliseconds Patience{1000};
};

// What a link has shown.
enum class LinkKind { Stranger, Vouched, Joined };

struct LinkRecord {
    LinkId Link = 0;
    std::uint32_t Address = 0;
    std::chrono::steady_clock::duration Age{};
    LinkKind Kind = LinkKind::Stranger;
    bool Greeted = false;
    bool Idle = false;  // Joined, but its player plays in no battle now.
    std::string Pass;   // That held.
};

struct LinkVerdict {
    // Which rule decided; None lets the newcomer in and nobody gives way.
    enum class Rule {
        None,
        OwnOldLink,  // The player's own earlier link gives way to his new one.
        StrangersOfAddress,
        VouchedOfAddress,
        Crowded,  // A link elsewhere gives way.
        Full,     // None may give way: the newcomer is refused.
    };
    Rule Applied = Rule::None;
    std::optional<LinkId> GivesWay;  // The newcomer itself when it is refused.
};

// `links` holds every open link, the newcomer among them: one that has just opened (a stranger), or one that has just
// greeted with a pass that held (vouched).
LinkVerdict DecideLink(std::span<const LinkRecord> links, LinkId newcomer, const PeerLimits& limits);

}  // namespace engine
