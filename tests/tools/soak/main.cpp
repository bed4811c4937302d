/*
 * Runs one named part of the soak round after round, each with the next seed, and turns the
 * outcome into an exit code: 0 when the rounds pass, 1 when one fails, 2 when an exception reaches
 * main. The words server and shopper, with their arguments, run another role instead and give 0 if
 * it returns without throwing. The first failed round ends the run, and its seed is printed so
 * that it can be replayed alone.
 */
#include <fmt/format.h>
#include <sanitizer/common_interface_defs.h>

#include <chrono>
#include <map>

#include "tests/tools/soak/soak.h"

// Absent from a build without the sanitizers.
#pragma weak __sanitizer_set_death_callback

namespace Tavrin::Ostra::Client {
namespace {

struct Part {
    std::string (*Round)(unsigned seed);
    // No further round begins after this much real time.
    std::chrono::seconds Length;
};

const std::map<std::string, Part> Parts{{"battles", {SoakBattles, 180s}},
                                        {"monkey", {SoakMonkey, 240s}},
                                        {"kills", {SoakKills, 180s}},
                                        {"windows", {SoakWindows, 120s}},
                                        {"groups", {SoakGroups, 180s}}};

// Kept at namespace scope because the death callback takes no arguments and must still name the
// round in progress.
std::string partName;
unsigned roundSeed = 0;

void SayHowToRepeat() {
    fmt::print(stderr, "FAILED. To repeat this round alone: soak {} {} 1\n", partName, roundSeed);
}

bool PlayRound(const Part& part) {
    try {
        fmt::print(stderr, "{} {}: {}\n", partName, roundSeed, part.Round(roundSeed));
        // The fixture reports what is logged while the game is torn down.
        return !testing::Test::HasFailure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} {}: {}\n", partName, roundSeed, error.what());
        return false;
    }
}

bool Play(const Part& part, std::optional<int> rounds) {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SayHowToRepeat);
    const auto end = std::chrono::steady_clock::now() + part.Length;
    for (int round = 1; PlayRound(part); ++round, ++roundSeed) {
        // Checked only after a round has passed, so one is played even for a count of 0. A count
        // replaces the time limit: seed 7 with 3 rounds plays 7, 8 and 9.
        if (rounds ? round >= *rounds : std::chrono::steady_clock::now() > end) return true;
    }
    SayHowToRepeat();
    return false;
}

int Run(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[0] == "server") {
        RunServer(words[1]);
        return 0;
    }
    if (words.size() == 3 && words[0] == "shopper") {
        RunShopper(words[1], std::stoi(words[2]));
        return 0;
    }
    if (words.size() < 2 || !Parts.contains(words[0]))
        Fail("usage: soak battles|monkey|kills|windows|groups SEED [ROUNDS]");
    partName = words[0];
    roundSeed = std::stoul(words[1]);
    return Play(Parts.at(partName), words.size() > 2 ? std::optional(std::stoi(words[2])) : std::nullopt) ? 0 : 1;
}

}  // namespace
}  // namespace Tavrin::Ostra::Client

int main(int argc, char** argv) {
    try {
        return Tavrin::Ostra::Client::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return 2;
    }
}
