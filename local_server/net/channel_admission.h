// Which players' push channels the server keeps, and which connection gives way when connections run short, decided
// over plain records of them: the acceptor only carries out what this decides.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Tavrin::Ostra::LocalServer {

struct ChannelRecord {
    std::uint64_t Channel = 0;
    std::string Address;
    int Account = 0;  // Its index: the higher, the more recently it was made.
    bool HasFought = false;
    std::chrono::steady_clock::duration Age{};  // Since it was kept.
};

struct ChannelLimits {
    int PerAddress = 32;  // While the server is short of places.
    int Capacity = 1;
};

struct ChannelVerdict {
    enum class Rule {
        None,           // Kept; nobody gives way.
        OwnOldChannel,  // The player's own earlier channel is let go for his new one.
        OverShare,      // Another of an address beyond its share gives way.
        Cheaper,        // Another, of a cheaper account, gives way.
        AddressFull,    // Refused: his address keeps its share, and places are short.
        Full,           // Refused: every place is taken by someone who need not give way to him.
    };
    Rule Applied = Rule::None;
    std::optional<std::uint64_t> GivesWay;

    bool IsRefused() const { return Applied == Rule::AddressFull || Applied == Rule::Full; }
};

// A player's new channel takes the place of his own old one. While there is room, everyone is kept, however many come
// from one address: a house, a school or a café may be behind it. When places are short, an address keeps no more than
// its share, and who gives way is the cheapest: an account that has fought no battle before one with a history, and
// of those the one made most recently. The newcomer then gets in only in the place of an address's beyond its share,
// or of someone cheaper than himself: a crowd of new accounts can push out neither the players who were there before
// it nor those who have played.
ChannelVerdict DecideChannel(std::span<const ChannelRecord> kept, const ChannelRecord& newcomer,
                             const ChannelLimits& limits);

// A connection that may give way: one that waits for its client, and is no player's push channel.
struct WaitingRecord {
    std::uint64_t Connection = 0;
    int AddressOpen = 0;  // Connections of its address, and players' channels among them.
    int AddressKept = 0;
    bool IsSpared = false;  // A new push channel, in its time to log in.
    std::chrono::steady_clock::duration Waited{};
};

// Of the address that holds most connections besides its players' channels, the one that has waited longest for its
// client there: a trickle, a silence, a reply left unread. A new push channel goes after the others of its address, so
// that a crowd elsewhere costs no client that is merely slow. Nothing when none may.
std::optional<std::uint64_t> ConnectionToShed(std::span<const WaitingRecord> waiting);

}  // namespace Tavrin::Ostra::LocalServer
