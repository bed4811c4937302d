// The server's failures under a lasting fault: the first line is said, its repeats counted and told.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "local_server/log/repeated_lines.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using ::testing::ElementsAre;

struct LinesFixture {
    std::vector<std::string> lines;
    RepeatedLines::Clock::time_point time{};
    RepeatedLines log{[this](std::string_view line) { lines.emplace_back(line); }, [this] { return time; }};
};

TEST(RepeatedLines, ARepeatIsCountedAndToldBeforeTheNextLineAMinuteOnAndAtTheEnd) {
    LinesFixture fixture;
    fixture.log.Write("a");
    fixture.log.Write("b");
    fixture.log.Write("b");
    fixture.log.Write("a");
    // A failure every two seconds, for a minute and a half.
    for (int second = 2; second <= 90; second += 2) {
        fixture.time += std::chrono::seconds(2);
        fixture.log.Write("a");
    }
    fixture.log.Flush();
    fixture.log.Flush();
    EXPECT_THAT(fixture.lines, ElementsAre("a", "b", "Local server: the line before came 1 more time.", "a",
                                           "Local server: the line before came 31 more times.",
                                           "Local server: the line before came 14 more times."));
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
