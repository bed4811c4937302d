/*
 * Counts the open links by address and kind, then names at most one to give way. A vouched
 * newcomer replaces a link with its own pass, or else is held to its address's share; a stranger
 * is held to its address's share and then to the total. Choose does the picking for the share and
 * crowding rules. No state is kept between calls.
 */
#include "engine/net/link_admission.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

namespace {

using Counts = std::map<std::pair<std::uint32_t, LinkKind>, std::size_t>;

// Lower goes first: what proved least, then what plays no more, then a joined link beyond its address's share.
int Order(const LinkRecord& link, const Counts& counts, const PeerLimits& limits) {
    switch (link.Kind) {
        case LinkKind::Stranger:
            return 0;
        case LinkKind::Vouched:
            return 1;
        case LinkKind::Joined:
            if (link.Idle) return 2;
            // -1 protects a link from being chosen. With a share of 32, 33 playing links of one
            // address all get 3, and 32 all get -1.
            return counts.at({link.Address, LinkKind::Joined}) > limits.JoinedPerAddress ? 3 : -1;
    }
    return -1;
}

bool HadItsChance(const LinkRecord& link, const PeerLimits& limits) {
    return link.Kind == LinkKind::Joined || link.Greeted || link.Age > limits.Patience;
}

// Of those that `among` allows, the first to give way.
template <class Among>
std::optional<LinkId> Choose(std::span<const LinkRecord> links, const Counts& counts, const PeerLimits& limits,
                             Among among) {
    // Compared from left to right, the largest going first. Order is negated so that a lower one
    // wins: a stranger aged 2 s goes before a vouched link aged 60 s.
    const auto rank = [&](const LinkRecord& link) {
        const std::size_t held = counts.at({link.Address, link.Kind});
        return std::tuple(-Order(link, counts, limits), held, link.Age);
    };
    const LinkRecord* chosen = nullptr;
    for (const LinkRecord& link : links) {
        if (Order(link, counts, limits) < 0 || !HadItsChance(link, limits) || !among(link)) continue;
        if (!chosen || rank(link) > rank(*chosen)) chosen = &link;
    }
    return chosen ? std::optional(chosen->Link) : std::nullopt;
}

}  // namespace

LinkVerdict DecideLink(std::span<const LinkRecord> links, LinkId newcomer, const PeerLimits& limits) {
    Counts counts;
    const LinkRecord* arrived = nullptr;
    for (const LinkRecord& link : links) {
        ++counts[{link.Address, link.Kind}];
        if (link.Link == newcomer) arrived = &link;
    }
    if (!arrived) return {};
    const LinkRecord& come = *arrived;
    const auto ofAddress = [&](LinkKind kind) {
        return [&come, kind](const LinkRecord& link) { return link.Address == come.Address && link.Kind == kind; };
    };

    if (come.Kind == LinkKind::Vouched) {
        // Looked for before the share is checked, and whatever the other link's kind, so a
        // returning player replaces his own link even at a full address.
        const auto own = std::ranges::find_if(
            links, [&](const LinkRecord& link) { return link.Link != newcomer && link.Pass == come.Pass; });
        if (own != links.end()) return {LinkVerdict::Rule::OwnOldLink, own->Link};
        // The newcomer is already counted, so with a limit of 32 the 33rd link is the first to go
        // on.
        if (counts.at({come.Address, LinkKind::Vouched}) <= limits.VouchedPerAddress) return {};
        const auto oldest = Choose(links, counts, limits, ofAddress(LinkKind::Vouched));
        return oldest ? LinkVerdict{LinkVerdict::Rule::VouchedOfAddress, oldest} : LinkVerdict{};
    }
    if (come.Kind != LinkKind::Stranger) return {};
    if (counts.at({come.Address, LinkKind::Stranger}) > limits.LinksPerAddress) {
        if (const auto oldest = Choose(links, counts, limits, ofAddress(LinkKind::Stranger)))
            return {LinkVerdict::Rule::StrangersOfAddress, oldest};
        // Reached when no stranger of this address has greeted or outlasted its patience.
        return {LinkVerdict::Rule::Full, newcomer};
    }
    if (links.size() <= limits.Crowded) return {};
    const auto other = Choose(links, counts, limits, [&](const LinkRecord& link) { return link.Link != newcomer; });
    return other ? LinkVerdict{LinkVerdict::Rule::Crowded, other} : LinkVerdict{LinkVerdict::Rule::Full, newcomer};
}

}  // namespace engine
