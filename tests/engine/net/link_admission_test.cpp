// Who of the room server's links gives way, and who is refused, as a table of cases over plain records.
#include "engine/net/link_admission.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {

namespace {

using namespace std::chrono_literals;
using Rule = LinkVerdict::Rule;

// Links are numbered by address: 1000 × the address's last number + the link's place in it, the oldest first.
class Links {
public:
    // Numbers at one address go on from call to call: Add(2, 31, ...) followed by Add(2, 5, ...)
    // yields 2000 to 2035. An address must stay below 1000 links, or its numbers would run into
    // those of the next.
    Links& Add(std::uint32_t address, std::size_t count, LinkKind kind, bool idle = false, bool greeted = true) {
        for (std::size_t i = 0; i < count; ++i) {
            const LinkId id = static_cast<LinkId>(address * 1000 + next[address]++);
            // One that has not greeted is younger than the patience.
            const auto age = greeted ? std::chrono::milliseconds(10'000'000 - id % 1000) : 500ms;
            // A stranger has no pass; any other link gets one made from its own number, so a case
            // can name the pass of a certain link, such as "player 2017".
            records.push_back({id, address, age, kind, greeted, idle,
                               kind == LinkKind::Stranger ? "" : "player " + std::to_string(id)});
        }
        return *this;
    }
    // The newest link: just opened, or just greeted with its own pass or another link's.
    LinkId Arrive(std::uint32_t address, LinkKind kind, const std::string& pass = {}) {
        // The newcomer takes the next number at its address, so after Add(2, 32, ...) it is 2032.
        // Its age is zero, which makes it the youngest of all.
        const LinkId id = static_cast<LinkId>(address * 1000 + next[address]++);
        const std::string own = kind == LinkKind::Stranger ? "" : "player " + std::to_string(id);
        // With a given pass the newcomer shares that of an earlier record, which is how a case
        // describes a player who links again.
        records.push_back({id, address, 0s, kind, kind != LinkKind::Stranger, false, pass.empty() ? own : pass});
        return id;
    }

    // In order of adding, with the newcomer last, since Make calls Arrive after the rest has been
    // added.
    std::vector<LinkRecord> records;

private:
    // Shared by Add and Arrive so that no number is given twice. A new address starts at 0, the
    // value a map gives to a missing key.
    std::map<std::uint32_t, int> next;
};

// givesWay is empty when everybody may stay. When the newcomer itself is refused, it is the
// newcomer's number: 2032 after 32 others at address 2, or 1000 for the first link of address 1.
struct Case {
    const char* name;
    Links links;
    LinkId newcomer;
    Rule rule;
    std::optional<LinkId> givesWay;
};

Case Make(const char* name, Links links, std::uint32_t address, LinkKind kind, Rule rule,
          std::optional<LinkId> givesWay, const std::string& pass = {}) {
    // Has to run before links is moved into the case, since it adds the newcomer's record to them.
    const LinkId newcomer = links.Arrive(address, kind, pass);
    return {name, std::move(links), newcomer, rule, givesWay};
}

TEST(LinkAdmission, DecidesWhoGivesWayAndWhoIsRefused) {
    // The defaults are what the table is built on: 32 links of one kind at an address that have
    // not joined, and 192 in all before links run short. Changing a default means recounting the
    // cases.
    const PeerLimits limits;
    // Eight addresses of 24 joined links: as many as are open before links run short.
    const auto joinedCrowd = [](bool idle) {
        // Eight times 24 makes 192, so one newcomer more is too many. Addresses 2 to 9 are used,
        // which leaves 1 free for a newcomer that shares its address with nobody.
        Links links;
        for (std::uint32_t address = 2; address < 10; ++address) links.Add(address, 24, LinkKind::Joined, idle);
        return links;
    };
    // The crowded cases all add up to 192 before the newcomer; in the fourth kind of mix, 100 + 20
    // + 30 + 42. There address 4 holds the most links that joined nothing, 30 against 20, so its
    // oldest, 4000, goes although address 2 has more links altogether.
    const Case cases[] = {
        Make("a stranger while there is room", Links().Add(2, 31, LinkKind::Stranger), 2, LinkKind::Stranger,
             Rule::None, std::nullopt),
        Make("the 33rd stranger of an address: its oldest goes", Links().Add(2, 32, LinkKind::Stranger), 2,
             LinkKind::Stranger, Rule::StrangersOfAddress, 2000),
        Make("33 strangers that have not had their chance: the newest is refused",
             Links().Add(2, 32, LinkKind::Stranger, false, false), 2, LinkKind::Stranger, Rule::Full, 2032),
        Make("the 33rd player of an address that joins nothing: its oldest goes", Links().Add(2, 32, LinkKind::Vouched),
             2, LinkKind::Vouched, Rule::VouchedOfAddress, 2000),
        Make("a player links again at an address of 32: his own old link goes, no other",
             Links().Add(2, 32, LinkKind::Vouched), 2, LinkKind::Vouched, Rule::OwnOldLink, 2017, "player 2017"),
        Make("a player links again from a battle: his own joined link goes",
             Links().Add(2, 31, LinkKind::Vouched).Add(2, 5, LinkKind::Joined), 2, LinkKind::Vouched, Rule::OwnOldLink,
             2033, "player 2033"),
        Make("links run short: a stranger goes before a player's link",
             Links().Add(2, 100, LinkKind::Vouched).Add(3, 2, LinkKind::Stranger).Add(4, 90, LinkKind::Joined, true), 5,
             LinkKind::Stranger, Rule::Crowded, 3000),
        Make("links run short: a player's link that joined nothing goes before a joined one",
             Links()
                 .Add(2, 100, LinkKind::Joined, true)
                 .Add(3, 20, LinkKind::Vouched)
                 .Add(4, 30, LinkKind::Vouched)
                 .Add(5, 42, LinkKind::Joined),
             6, LinkKind::Stranger, Rule::Crowded, 4000),
        Make("192 joined links whose players only answer pings: one gives way", joinedCrowd(true), 1,
             LinkKind::Stranger, Rule::Crowded, 2000),
        Make("192 joined links whose players play, none beyond its address's share: the newcomer is refused",
             joinedCrowd(false), 1, LinkKind::Stranger, Rule::Full, 1000),
        Make("one address of 192 playing links: beyond its share, its oldest gives way",
             Links().Add(2, 192, LinkKind::Joined), 1, LinkKind::Stranger, Rule::Crowded, 2000),
        Make("of idle joined links, the oldest of the address that holds most",
             Links().Add(2, 90, LinkKind::Joined, true).Add(3, 102, LinkKind::Joined, true), 1, LinkKind::Stranger,
             Rule::Crowded, 3000),
        Make("a house of 40 playing behind one address, links running short: those that joined nothing go first",
             Links().Add(2, 40, LinkKind::Joined).Add(3, 152, LinkKind::Vouched), 1, LinkKind::Stranger, Rule::Crowded,
             3000),
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const LinkVerdict verdict = DecideLink(each.links.records, each.newcomer, limits);
        // The rule is compared as well as the link, because different rules can pick the same one:
        // 2000 goes both as the oldest stranger of its address and as the link to give way in a
        // crowd.
        EXPECT_EQ(verdict.Applied, each.rule);
        EXPECT_EQ(verdict.GivesWay, each.givesWay);
    }
}

}  // namespace

}  // namespace engine
