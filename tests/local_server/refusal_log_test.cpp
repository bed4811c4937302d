// The log of refusals under a flood: the first lines of a kind are said, the rest counted and summed up once; and
// the escaping of what comes from outside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local_server/log/outside_text.h"
#include "local_server/log/refusal_log.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// The log writes into lines and reads its clock from time, which stands still until a test moves
// it. Both are declared before log and so outlive it, because its destructor may still write a
// summary. The lambdas hold this, so a fixture must stay where it was made.
struct LogFixture {
    std::vector<std::string> lines;
    RefusalLog::Clock::time_point time{};
    RefusalLog log{[this](std::string_view line) { lines.emplace_back(line); }, [this] { return time; }};
};

TEST(RefusalLog, AFloodIsCountedAndSummedUpWhenItsMinuteIsOver) {
    LogFixture fixture;
    // Time does not move here, so all 1000 fall into one minute: 5 are said and 995 are left for
    // the summary.
    for (int i = 0; i < 1000; ++i) fixture.log.Refused("push channel", "127.0.0.2", fmt::format("refused {}", i));
    // Each kind has its own allowance, so the spent one of the push channel does not silence this
    // line.
    fixture.log.Refused("battle report", "player 1", "a report of another kind is said at once");
    EXPECT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 1));
    EXPECT_EQ(fixture.lines.back(), "a report of another kind is said at once");

    fixture.time += RefusalLog::Minute - std::chrono::seconds(1);
    fixture.log.FlushDue();
    EXPECT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 1)) << "the minute is not over yet";

    // This makes exactly one minute since the refusals, and the bound itself already counts as
    // over.
    fixture.time += std::chrono::seconds(1);
    fixture.log.FlushDue();
    ASSERT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 2));
    EXPECT_THAT(fixture.lines.back(), HasSubstr("995 more refusals of the kind \"push channel\""));

    // A new minute begins with lines again.
    fixture.log.Refused("push channel", "127.0.0.2", "refused again");
    EXPECT_EQ(fixture.lines.back(), "refused again");
}

TEST(RefusalLog, WhatIsStillCountedIsSaidWhenTheServerStops) {
    std::vector<std::string> lines;
    {
        // The inner block ends the log's life before the checks, since its destructor says the 2
        // refusals left over from 7. The lines stand outside the block to be there for it.
        RefusalLog log([&](std::string_view line) { lines.emplace_back(line); });
        for (int i = 0; i < RefusalLog::LinesPerMinute + 2; ++i) log.Refused("room link", "127.0.0.3", "refused");
    }
    ASSERT_THAT(lines, SizeIs(RefusalLog::LinesPerMinute + 1));
    EXPECT_THAT(lines.back(), HasSubstr("2 more refusals of the kind \"room link\""));
}

TEST(RefusalLog, AFewRefusalsAreNeverSummedUp) {
    LogFixture fixture;
    fixture.log.Refused("purchase", "127.0.0.1", "one");
    fixture.log.Refused("purchase", "127.0.0.1", "two");
    fixture.time += RefusalLog::Minute * 2;
    fixture.log.Flush();
    EXPECT_THAT(fixture.lines, ElementsAre("one", "two"));
}

// Five refusals spent early in the minute leave every later one of the kind counted, but each address is named.
TEST(RefusalLog, TheCountNamesEveryAddressThatItHolds) {
    LogFixture fixture;
    for (int i = 0; i < RefusalLog::LinesPerMinute; ++i) fixture.log.Refused("push channel", "127.0.0.66", "spent");
    for (int i = 0; i < 300; ++i) fixture.log.Refused("push channel", "127.0.0.66", "flood");
    fixture.log.Refused("push channel", "127.0.0.9", "the one that matters");
    fixture.log.Refused("push channel", "127.0.0.10", "another");
    fixture.log.Refused("push channel", "127.0.0.10", "another");
    fixture.log.Flush();
    // The total is 300 + 1 + 2; the 5 lines already said are left out. Addresses go by falling
    // count, so the one with 2 stands before the one with 1, though that came earlier.
    EXPECT_EQ(fixture.lines.back(),
              "303 more refusals of the kind \"push channel\" in the last minute, not listed one by one: 127.0.0.66 "
              "(300), 127.0.0.10 (2), 127.0.0.9 (1)");
}

TEST(RefusalLog, AResetForgetsWhatWasCountedAndSaid) {
    LogFixture fixture;
    for (int i = 0; i < RefusalLog::LinesPerMinute + 3; ++i) fixture.log.Refused("room link", "127.0.0.2", "refused");
    // Drops the 3 counted refusals and also gives back the 5 lines of the minute; otherwise the
    // next refusal would only be counted.
    fixture.log.Reset();
    fixture.log.Refused("room link", "127.0.0.2", "said again");
    fixture.log.Flush();
    EXPECT_EQ(fixture.lines.back(), "said again");
    EXPECT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 1));
}

// What comes from outside fits one line of the log, however it was made.
TEST(OutsideText, EscapesWhatCouldBreakOrForgeALineAndCutsTheRest) {
    // Bytes that are no valid UTF-8 are escaped one by one, while Cyrillic letters pass as they
    // are. The literal before "bad" is split because b, a and d are hex digits and would join the
    // escape in front of them.
    const struct {
        std::string_view given;
        std::string expected;
    } cases[] = {
        {"ostra.gold_100", "ostra.gold_100"},
        {"x\nLocal server: forged", "x\\nLocal server: forged"},
        {"a\r\tb\x1b[31m", "a\\r\\tb\\x1b[31m"},
        {"back\\slash", "back\\\\slash"},
        {"\xff\xc0\xaf"
         "bad",
         "\\xff\\xc0\\xafbad"},
        {"Шарик \u202egnp.exe\u2028", "Шарик \\u202egnp.exe\\u2028"},
        {"\xc2\x85next", "\\u0085next"},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(OutsideText(given), expected) << given;
    // The limit counts the characters kept; the ellipsis comes on top of it.
    EXPECT_EQ(OutsideText(std::string(500, 'a'), 8), "aaaaaaaa…");
    EXPECT_EQ(OutsideText("ЖЖЖЖ", 2), "ЖЖ…") << "Cut by characters.";
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
