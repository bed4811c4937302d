// The tests' own parts leave nothing on the machine, also when a program that a test started is killed midway.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/child_program.h"
#include "tests/support/test_server.h"

namespace Tavrin::Ostra::Client {
namespace {

using namespace std::chrono_literals;

TEST(ChildProgramEnd, AProgramKilledMidwayLeavesNoTemporaryFiles) {
    const TestServer server;
    std::filesystem::path folder;
    {
        const ChildProgram player({"second_player", std::to_string(server.Port())});
        folder = player.TemporaryPath();
        // The player makes its data folder first of all, and then logs in: it is killed on the way.
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (std::filesystem::is_empty(folder)) {
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "The player made no temporary files.";
            std::this_thread::sleep_for(10ms);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
