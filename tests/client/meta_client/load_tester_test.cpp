/*
 * Runs the load tester against a local test server, first undisturbed and then with one endpoint
 * failing.
 */
#include "client/meta_client/dev_tools/load_tester.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/test_server.h"

namespace Tavrin::Ostra::Client {

namespace {

using LoadTesterTest = LoopTest;

TEST_F(LoadTesterTest, PassesAgainstTheLocalServerAndNoticesOneRefusal) {
    TestServer server;
    LoadTester tester("127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_TRUE(Await(tester.Run(), 40s));
    EXPECT_EQ(server.RequestCount("/api/change_nickname"), 18);

    // A single endpoint answering 500 is enough to make the whole run report failure.
    server.Disturb("/api/ping", {.Status = 500});
    EXPECT_FALSE(Await(tester.Run(), 40s));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
