// Which players' push channels the server keeps: a table of single decisions, and crowds played through the rule one
// channel at a time, as the acceptor meets them.
#include "local_server/net/channel_admission.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Tavrin::Ostra::LocalServer {

namespace {

using Rule = ChannelVerdict::Rule;

std::string Crowd(int address) {
    return fmt::format("127.0.{}.{}", 1 + address / 250, 2 + address % 250);
}

// As the acceptor keeps them, carrying out each verdict.
class Kept {
public:
    explicit Kept(ChannelLimits limits) : limits(limits) {}

    // The player's verdict, after which his channel is kept unless refused.
    ChannelVerdict LogIn(const std::string& address, int account, bool hasFought = false) {
        // A refused login uses up its number too. Numbers therefore never repeat, and erasing by
        // number below removes one channel at most.
        const ChannelRecord newcomer{++made, address, account, hasFought, {}};
        const ChannelVerdict verdict = DecideChannel(channels, newcomer, limits);
        if (verdict.IsRefused()) return verdict;
        if (verdict.GivesWay)
            std::erase_if(channels, [&](const auto& each) { return each.Channel == *verdict.GivesWay; });
        // Only the channels already kept grow older, before the newcomer joins them. Age counts
        // the logins accepted since a channel's own, not time.
        for (ChannelRecord& each : channels) ++each.Age;
        channels.push_back(newcomer);
        return verdict;
    }
    long Of(const std::string& address) const { return std::ranges::count(channels, address, &ChannelRecord::Address); }
    std::size_t Size() const { return channels.size(); }

private:
    ChannelLimits limits;
    // Oldest login first: newcomers go to the end, and erasing keeps the order of the rest.
    std::vector<ChannelRecord> channels;
    std::uint64_t made = 0;
};

// 480 places, 32 for one address when they are short. The kept are numbered in order, each also its account's number;
// those of `crowd` come first, one for each address of its own.
TEST(ChannelAdmission, DecidesWhoIsKeptAndWhoGivesWay) {
    struct Case {
        const char* name;
        int crowd;
        std::vector<std::pair<std::string, int>> kept;  // Address, how many.
        bool keptHaveFought;
        std::string address;
        int account;
        bool hasFought;
        Rule rule;
        // The number of the channel, which in this table equals its account's.
        std::optional<std::uint64_t> givesWay;
    };
    // In the second case the crowd takes numbers 1 to 448 and the house 449 to 480, so account 460
    // is one of the house's own. Where 480 is expected to give way, it is the last of the house
    // and the newest account of all.
    const Case cases[] = {
        {"the 33rd of a house while there is room", 100, {{"house", 32}}, false, "house", 1000, false, Rule::None, {}},
        {"a player who comes back while his old channel is kept, his address at its share and places short",
         448,
         {{"house", 32}},
         false,
         "house",
         460,
         false,
         Rule::OwnOldChannel,
         460},
        {"the 33rd of a house when places are short",
         448,
         {{"house", 32}},
         false,
         "house",
         1000,
         true,
         Rule::AddressFull,
         {}},
        {"places short: an address beyond its share gives way first, its newest account",
         440,
         {{"house", 40}},
         true,
         "c",
         1000,
         false,
         Rule::OverShare,
         480},
        {"places short: the newest account that has fought nothing gives way to a player with a history",
         470,
         {{"house", 10}},
         false,
         "c",
         1000,
         true,
         Rule::Cheaper,
         480},
        {"places short: a new account gives way to an older one, even with no history",
         470,
         {{"house", 10}},
         false,
         "c",
         0,
         false,
         Rule::Cheaper,
         480},
        {"places short, all with a history: a newcomer without one is refused",
         448,
         {{"house", 32}},
         true,
         "c",
         1000,
         false,
         Rule::Full,
         {}},
        {"places short, all with a history: so is one with a history",
         448,
         {{"house", 32}},
         true,
         "c",
         1000,
         true,
         Rule::Full,
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<ChannelRecord> kept;
        const auto keep = [&](const std::string& address) {
            // Counting starts at 1, which leaves account 0 for a newcomer older than everyone
            // kept, while 1000 is newer than everyone.
            const int account = static_cast<int>(kept.size()) + 1;
            kept.push_back({static_cast<std::uint64_t>(account), address, account, each.keptHaveFought, {}});
        };
        // The crowd comes first so that the addresses named in `kept` hold the newest accounts.
        for (int address = 0; address < each.crowd; ++address) keep(Crowd(address));
        for (const auto& [address, count] : each.kept) {
            for (int i = 0; i < count; ++i) keep(address);
        }
        // Channel 9999 lies beyond the 480 numbers that the kept can have, so the newcomer is
        // never mistaken for one of them.
        const ChannelVerdict verdict =
            DecideChannel(kept, {9999, each.address, each.account, each.hasFought, {}}, {32, 480});
        EXPECT_EQ(verdict.Applied, each.rule);
        // An empty `givesWay` is a demand as well: a refusal, or a login while there is room, must
        // cost nobody his channel.
        EXPECT_EQ(verdict.GivesWay, each.givesWay);
    }
}

TEST(ChannelAdmission, TheConnectionThatGivesWayIsOfTheAddressThatHoldsMostAndHasWaitedLongest) {
    using std::chrono::seconds;
    // A record holds the connection's number, how many its address holds, how many of those are
    // players' channels, whether it is a push channel still to log in, and how long it has waited.
    // In the third case the first address counts for 60 - 50 = 10 against the other's 20, so
    // connection 2 goes.
    const struct {
        const char* name;
        std::vector<WaitingRecord> waiting;
        std::optional<std::uint64_t> shed;
    } cases[] = {
        {"none may", {}, std::nullopt},
        {"the address that holds most", {{1, 10, 0, false, seconds(9)}, {2, 190, 0, false, seconds(1)}}, 2},
        {"its players' channels do not count for it",
         {{1, 60, 50, false, seconds(1)}, {2, 20, 0, false, seconds(1)}},
         2},
        {"of one address, the longest waiting", {{1, 190, 0, false, seconds(1)}, {2, 190, 0, false, seconds(3)}}, 2},
        {"a new push channel in its time to log in goes after the others of its address",
         {{1, 190, 0, true, seconds(4)}, {2, 190, 0, false, seconds(1)}},
         2},
    };
    for (const auto& [name, waiting, shed] : cases) EXPECT_EQ(ConnectionToShed(waiting), shed) << name;
}

// 1,024 descriptors keep 480 channels. A house of 40 that was there first, with or without a history, keeps at least
// 32 through crowds of many addresses that log in again and again; a player elsewhere still gets in.
TEST(ChannelAdmission, AHouseBehindOneAddressOutlastsCrowdsOfManyAddresses) {
    // Both crowds want more than the 480 places, 600 channels and 960, yet no address in them
    // comes near the share of 32.
    for (const auto& [addresses, each] : {std::pair(200, 3), std::pair(480, 2)}) {
        for (const bool houseHasFought : {false, true}) {
            SCOPED_TRACE(fmt::format("{} addresses of {}, a house {}", addresses, each,
                                     houseHasFought ? "with a history" : "of new accounts"));
            Kept kept({32, 480});
            int account = 0;
            // The house logs in first and so has the oldest accounts, 1 to 40. It does not log in
            // again, so a channel it loses stays lost.
            for (int player = 0; player < 40; ++player) kept.LogIn("house", ++account, houseHasFought);
            const int firstOfCrowd = account + 1;
            long fewest = 40;
            for (int round = 0; round < 3; ++round) {
                // Every round goes through the same accounts. One whose channel is still kept
                // meets its own old channel, and one that was let go competes for a place again.
                int crowdAccount = firstOfCrowd;
                for (int address = 0; address < addresses; ++address) {
                    for (int channel = 0; channel < each; ++channel) {
                        kept.LogIn(Crowd(address), crowdAccount++);
                        fewest = std::min(fewest, kept.Of("house"));
                    }
                }
            }
            EXPECT_GE(fewest, 32);
            // Once the places are full, each login that is let in removes exactly one channel, so
            // the number stays at the limit.
            EXPECT_EQ(kept.Size(), 480U);
            // This account is newer than any in the crowd, whose numbers end at 1000 at most, so
            // its age cannot help it. It has a history, which the crowd's accounts lack.
            const ChannelVerdict newcomer = kept.LogIn("127.0.200.1", 100'000, true);
            EXPECT_FALSE(newcomer.IsRefused()) << "A player at another address gets in.";
            EXPECT_GE(kept.Of("house"), 32);
        }
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
