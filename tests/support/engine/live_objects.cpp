#include "tests/support/engine/live_objects.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/async/task.h"
#include "engine/device/key_value_store.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/signal.h"
#include "engine/scene/node.h"
#include "tests/support/engine/loop_test.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define OSTRA_SANITIZER_HEAP 1
#endif
#endif

namespace engine {

std::size_t AllocatedBytes() {
#ifdef OSTRA_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

LiveObjects LiveObjects::Now() {
    return {Node::LiveNodes(), Signal::LiveSubscriptions(), LiveTasks()};
}

std::ostream& operator<<(std::ostream& out, const LiveObjects& live) {
    return out << live.Nodes << " nodes, " << live.Subscriptions << " subscriptions, " << live.Tasks << " tasks";
}

namespace {

// How long a loaded machine may take to answer what is still on its way when a round is counted.
constexpr Duration InFlightLimit = 120s;
// The game time in which what a late answer set going (a retry, a closing fade) ends.
constexpr int MostFramesToSettle = 45 * 30;

// Counts once nothing is on its way: on a busy machine a reply can come later than a round's own settling waits.
LiveObjects CountWhenSettled() {
    if (!Loop::Exists()) return LiveObjects::Now();
    EXPECT_TRUE(Loop::Current().Settle(InFlightLimit))
        << "Replies were still on their way after " << InFlightLimit.count() << " s";
    // A change that waits to be written holds a timer for a moment, and the game writes some every few seconds
    // (the time last seen online): it is written now, or the count would depend on whether it fell in that moment.
    Loop::Service<KeyValueStore>().Save();
    return LiveObjects::Now();
}

// What is still in flight after the last round is given the game time to end, frame by frame, before it counts as
// left behind.
LiveObjects CountWhenBackTo(const LiveObjects& first) {
    LiveObjects now = CountWhenSettled();
    for (int frame = 0; frame < MostFramesToSettle && Loop::Exists() && now != first; ++frame) {
        Loop::Current().Step(LoopTest::FrameTime);
        now = CountWhenSettled();
    }
    return now;
}

}  // namespace

void ExpectRoundsLeaveNothingBehind(const std::function<void()>& round, const Rounds& rounds) {
    const auto play = [&] {
        round();
        if (rounds.Settle) rounds.Settle();
    };
    play();
    const LiveObjects first = CountWhenSettled();
    // The heap is counted from the middle: some windows fill their caches over their first rounds.
    std::size_t bytes = 0;
    for (int time = 1; time < rounds.Times; ++time) {
        if (time == rounds.Times / 2 && rounds.MostMemoryKept > 0) {
            if (rounds.Settle) rounds.Settle();
            bytes = AllocatedBytes();
        }
        round();
    }
    play();
    EXPECT_EQ(CountWhenBackTo(first), first) << rounds.What << " after " << rounds.Times << " more rounds";
    if (rounds.MostMemoryKept > 0) EXPECT_LT(AllocatedBytes(), bytes + rounds.MostMemoryKept) << rounds.What;
}

}  // namespace engine
