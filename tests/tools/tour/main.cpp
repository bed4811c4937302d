/*
 * Runs the tour's tests, with the first argument as the folder for pictures and an optional second
 * one narrowing them by name.
 */
#include <fmt/format.h>

#include "tests/tools/tour/tour.h"

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of argv, so the count and positions below concern only the
    // tour's arguments.
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        fmt::print(stderr, "usage: tour FOLDER [STOP]   for example: tour pictures FrontDoor/main\n");
        return 2;
    }
    Tavrin::Ostra::Client::Tour::Folder = std::filesystem::absolute(argv[1]);
    if (argc > 2) GTEST_FLAG_SET(filter, fmt::format("*{}*", argv[2]));
    return RUN_ALL_TESTS();
}
