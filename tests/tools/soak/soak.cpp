/*
 * Catches what a long run of the game leaves behind and what it logs as a fault. A check counts
 * the live nodes, subscriptions and tasks and compares them with the counts first stored for the
 * same set of made windows. The log is searched separately, and both kinds of check fail by
 * throwing.
 */
#include "tests/tools/soak/soak.h"

#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "engine/device/key_value_store.h"
#include "engine/math/random.h"
#include "engine/scene/stage.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr std::size_t MostPooledNodes = 600;

// The node itself is left out: two children, one with a child of its own, make 3.
std::size_t CountUnder(const Node& node) {
    std::size_t count = 0;
    for (const Node* child : node.Children()) count += 1 + CountUnder(*child);
    return count;
}

std::size_t PooledNodes() {
    return CountUnder(Stage::Persistent().Require("Pools"));
}

}  // namespace

Level Level::Now() {
    return {Node::LiveNodes() - PooledNodes(), Signal::LiveSubscriptions(), LiveTasks()};
}

std::string Level::Text() const {
    return fmt::format("{} nodes, {} subscriptions, {} tasks", Nodes, Subscriptions, Tasks);
}

void LevelBook::Check(std::string_view after) {
    // A change that is written a moment after it is made waits on a timer of its own; it leaves nothing behind.
    Loop::Service<KeyValueStore>().Save();
    // The list is the map's key, so its order, taken from RegisteredWindows, has to be the same
    // each time.
    std::vector<UIWindowId> made;
    for (const UIWindowTemplate& window : RegisteredWindows()) {
        if (UISystem::Instance().TryGetInstance(window.Id)) made.push_back(window.Id);
    }
    Last = Level::Now();
    Expect(PooledNodes() < MostPooledNodes, "The pools keep growing.");
    // try_emplace keeps an entry that is already there, so a set's first level stands; on first
    // sight Last is compared with its own copy and passes.
    const auto& [before, first] = levels.try_emplace(made, Last, after).first->second;
    Expect(Last == before, fmt::format("After {} there are {}, not {} as after {} with the same windows made.", after,
                                       Last.Text(), before.Text(), first));
}

SoakGame::SoakGame(unsigned seed) : Dice(seed) {
    Random::Seed(seed);
}

void SoakGame::CheckLog() {
    const std::vector<std::string> errors = TakeErrors();
    if (!errors.empty()) Fail(fmt::format("Logged: {}", fmt::join(errors, "\n")));

    // The game describes an exception by its type.
    const std::string log = GameLog();
    for (const char* scope : {"std::", "engine::"}) {
        // If no newline follows, npos less found is still no less than what is left, and substr
        // stops at the log's end.
        const std::size_t found = log.find(scope);
        if (found != std::string::npos) Fail("Logged: " + log.substr(found, log.find('\n', found) - found));
    }
}

}  // namespace Tavrin::Ostra::Client
