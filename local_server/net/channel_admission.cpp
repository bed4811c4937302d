/*
 * Chooses who keeps a place and who gives way, `DecideChannel` among push channels and
 * `ConnectionToShed` among connections waiting for their clients. Both rank candidates by tuples
 * and take the greatest, so the order of a tuple's fields is the order of the rules. Neither
 * changes anything: the caller must carry out the result.
 */
#include "local_server/net/channel_admission.h"

#include <map>
#include <tuple>

namespace Tavrin::Ostra::LocalServer {

namespace {

// The greater gives way first.
auto Cheapness(const ChannelRecord& channel) {
    // False sorts below true: unfought account 9 goes before unfought 5, and both before account
    // 12 that has fought.
    return std::pair(!channel.HasFought, channel.Account);
}

}  // namespace

ChannelVerdict DecideChannel(std::span<const ChannelRecord> kept, const ChannelRecord& newcomer,
                             const ChannelLimits& limits) {
    using Rule = ChannelVerdict::Rule;
    std::map<std::string_view, int> held;
    for (const ChannelRecord& channel : kept) {
        // Comes before any limit, since a swap leaves the number of channels as it was.
        if (channel.Account == newcomer.Account) return {Rule::OwnOldChannel, channel.Channel};
        ++held[channel.Address];
    }
    if (std::ssize(kept) < limits.Capacity) return {};
    const int newcomerHolds = held[newcomer.Address];
    if (newcomerHolds >= limits.PerAddress) return {Rule::AddressFull};

    const auto ruleFor = [&](const ChannelRecord& channel) {
        const int holds = held[channel.Address];
        // With a share of 32, an address holding 33 is over it and one holding 32 is not.
        if (holds > limits.PerAddress) return Rule::OverShare;
        return Cheapness(channel) > Cheapness(newcomer) ? Rule::Cheaper : Rule::Full;
    };
    const auto rank = [&](const ChannelRecord& channel) {
        return std::tuple(held[channel.Address] > limits.PerAddress, Cheapness(channel), held[channel.Address],
                          channel.Age);
    };
    const ChannelRecord* chosen = nullptr;
    for (const ChannelRecord& channel : kept) {
        if (ruleFor(channel) == Rule::Full) continue;
        if (!chosen || rank(channel) > rank(*chosen)) chosen = &channel;
    }
    if (!chosen) return {Rule::Full};
    return {ruleFor(*chosen), chosen->Channel};
}

std::optional<std::uint64_t> ConnectionToShed(std::span<const WaitingRecord> waiting) {
    const auto rank = [](const WaitingRecord& each) {
        // An address with 10 open and 8 kept counts as 2, so it is spared before one with 3 open
        // and none kept.
        return std::tuple(each.AddressOpen - each.AddressKept, !each.IsSpared, each.Waited);
    };
    const WaitingRecord* chosen = nullptr;
    for (const WaitingRecord& each : waiting) {
        if (!chosen || rank(each) > rank(*chosen)) chosen = &each;
    }
    return chosen ? std::optional(chosen->Connection) : std::nullopt;
}

}  // namespace Tavrin::Ostra::LocalServer
