// What an opening of a window, a visit of the lobby or a battle must give back when it ends: the nodes,
// subscriptions and tasks that are alive.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace engine {

struct LiveObjects {
    std::size_t Nodes = 0;
    std::size_t Subscriptions = 0;
    std::size_t Tasks = 0;

    static LiveObjects Now();
    bool operator==(const LiveObjects&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const LiveObjects& live);
};

struct Rounds {
    // Names the round in a failure.
    std::string What;
    // Ends the first round and the last, before their counts, where something lingers a while after a round.
    std::function<void()> Settle;
    int Times = 50;
    // The most heap that the later half of the rounds may keep, counted when it is not zero.
    std::size_t MostMemoryKept = 0;
};

// The bytes that the program holds from the heap: the sanitizer's own count where one runs, the C library's otherwise.
std::size_t AllocatedBytes();

// Plays the round once, so that what a first time makes and keeps is there, and then as many times again: after them
// as many objects are alive as after the first.
void ExpectRoundsLeaveNothingBehind(const std::function<void()>& round, const Rounds& rounds = {});

}  // namespace engine
