// The log of refusals under a flood: the first lines of a kind are said, the rest counted and summed up once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local_server/log/refusal_log.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

struct LogFixture {
    std::vector<std::string> lines;
    RefusalLog::Clock::time_point time{};
    RefusalLog log{[this](std::string_view line) { lines.emplace_back(line); }, [this] { return time; }};
};

TEST(RefusalLog, AFloodIsCountedAndSummedUpWhenItsMinuteIsOver) {
    LogFixture fixture;
    for (int i = 0; i < 1000; ++i) fixture.log.Refused("push channel", fmt::format("refused {}", i));
    fixture.log.Refused("battle report", "a report of another kind is said at once");
    EXPECT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 1));
    EXPECT_EQ(fixture.lines.back(), "a report of another kind is said at once");

    fixture.time += RefusalLog::Minute - std::chrono::seconds(1);
    fixture.log.FlushDue();
    EXPECT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 1)) << "the minute is not over yet";

    fixture.time += std::chrono::seconds(1);
    fixture.log.FlushDue();
    ASSERT_THAT(fixture.lines, SizeIs(RefusalLog::LinesPerMinute + 2));
    EXPECT_THAT(fixture.lines.back(), HasSubstr("995 more refusals of the kind \"push channel\""));

    // A new minute begins with lines again.
    fixture.log.Refused("push channel", "refused again");
    EXPECT_EQ(fixture.lines.back(), "refused again");
}

TEST(RefusalLog, WhatIsStillCountedIsSaidWhenTheServerStops) {
    std::vector<std::string> lines;
    {
        RefusalLog log([&](std::string_view line) { lines.emplace_back(line); });
        for (int i = 0; i < RefusalLog::LinesPerMinute + 2; ++i) log.Refused("room link", "refused");
    }
    ASSERT_THAT(lines, SizeIs(RefusalLog::LinesPerMinute + 1));
    EXPECT_THAT(lines.back(), HasSubstr("2 more refusals of the kind \"room link\""));
}

TEST(RefusalLog, AFewRefusalsAreNeverSummedUp) {
    LogFixture fixture;
    fixture.log.Refused("purchase", "one");
    fixture.log.Refused("purchase", "two");
    fixture.time += RefusalLog::Minute * 2;
    fixture.log.Flush();
    EXPECT_THAT(fixture.lines, ElementsAre("one", "two"));
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
