// The soak plays the game for long and unkindly. It has five parts, and each round of a part follows from one seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/ui_framework/ui_window_id.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

// Apart from the game's random source, so that a change to the game does not reshuffle what is done to it.
class Dice {
public:
    explicit Dice(unsigned seed) : source(seed) {}

    // Both ends are included.
    int Roll(int min, int max) { return min + static_cast<int>(source() % static_cast<unsigned>(max - min + 1)); }
    bool OneIn(int times) { return Roll(1, times) == 1; }
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Roll(0, static_cast<int>(std::size(items)) - 1)];
    }

private:
    std::mt19937 source;
};

// What the game holds alive: nodes (the pools' apart, which grow to what the fiercest moment needed), subscriptions
// and tasks.
struct Level {
    static Level Now();

    std::size_t Nodes = 0;
    std::size_t Subscriptions = 0;
    std::size_t Tasks = 0;

    bool operator==(const Level&) const = default;
    std::string Text() const;
};

// A window is kept once it has been used, so each set of made windows has a level of its own: the first time a set is
// seen fixes it, and every later time must find it again.
class LevelBook {
public:
    // Throws, saying after what, if the level differs from the one this set of windows had before.
    void Check(std::string_view after);

    Level Last;

private:
    // And after what each was first seen.
    std::map<std::vector<UIWindowId>, std::pair<Level, std::string>> levels;
};

// A game of its own for one round.
class SoakGame : public GameTest {
public:
    explicit SoakGame(unsigned seed);

    // Throws if the game has logged an exception, caught or not, or the engine an error.
    void CheckLog();

    Client::Dice Dice;

private:
    void TestBody() override {}
};

// One round of each part. They throw at the first fault, and otherwise return what they did.
std::string SoakBattles(unsigned seed);
std::string SoakMonkey(unsigned seed);
std::string SoakKills(unsigned seed);
std::string SoakWindows(unsigned seed);
std::string SoakGroups(unsigned seed);

// The two processes that SoakKills starts and kills.
void RunServer(const std::filesystem::path& folder);
void RunShopper(const std::filesystem::path& folder, int firstTurn);

}  // namespace Tavrin::Ostra::Client
