#include <gtest/gtest.h>

#include "tests/fuzz/target.h"

namespace Tavrin::Ostra::Fuzz {

namespace {

// A target whose seeds are turned away would fuzz nothing, and say that all is well.
TEST(FuzzTargets, AcceptTheirSeeds) {
    for (const auto& [name, make] : Targets()) {
        const std::unique_ptr<Target> target = make();
        const std::vector<std::string> seeds = target->Seeds();
        ASSERT_FALSE(seeds.empty()) << name;
        EXPECT_TRUE(RunInput(*target, seeds.front())) << name;
        EXPECT_TRUE(RunInput(*target, seeds.back())) << name;
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Fuzz
