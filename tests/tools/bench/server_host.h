// The local server in a process of its own, so that the bench weighs the client alone. The client's test server
// stands still and this one serves in its place, on the same calendar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reactive/subscription.h"
#include "tests/support/child_program.h"
#include "tests/support/test_server.h"

namespace Tavrin::Ostra::Client {

class ServerHost {
public:
    // Stops `replaced`, whose clock it follows from then on.
    explicit ServerHost(TestServer& replaced);
    ~ServerHost();

    std::uint16_t Port() const { return port; }
    // Of the newest account, and returns once it is stored.
    void SetLevel(int level);
    // Of the newest account, and returns once it is stored.
    void SetMoney(int silver, int gold);
    // Of the newest account: one point of experience short of the next level, so that a battle reaches it.
    void BringNextLevelWithinReach();

private:
    std::string AwaitLine();

    TestServer& replaced;
    std::optional<ChildProgram> child;
    std::uint16_t port = 0;
    std::int64_t clockSent = 0;
    engine::Subscription clockFollowing;
};

// The other end, for `bench server`: serves until its input closes.
int RunServerHost();

}  // namespace Tavrin::Ostra::Client
