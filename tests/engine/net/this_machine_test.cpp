#include <gtest/gtest.h>

#include "engine/net/this_machine.h"

namespace engine {
namespace {

// A server at one of these is one that the user can start on this machine; at the others, only their host can.
TEST(ThisMachineTest, KnowsTheLoopbackAndNothingOfTheNetwork) {
    const struct {
        const char* Host;
        bool Here;
    } cases[] = {
        {"127.0.0.1", true}, {"127.1.2.3", true},          {"localhost", true},    {"::1", true},
        {"[::1]", true},     {"192.0.2.1", false},         {"2001:db8::1", false}, {"game.example", false},
        {"", false},         {"127.0.0.1.example", false},
    };
    for (const auto& entry : cases) EXPECT_EQ(IsThisMachine(entry.Host), entry.Here) << entry.Host;
}

}  // namespace
}  // namespace engine
