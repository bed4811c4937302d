// The servers that the game needs, for this machine alone. Runs until it is interrupted.
#include <fmt/format.h>

#include <csignal>
#include <random>

#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "local_server/server.h"

namespace {

using namespace Tavrin::Ostra::LocalServer;

constexpr std::uint16_t MasterPort = 4532;
constexpr std::uint16_t RoomPort = 4530;

void Serve() {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::filesystem::path folder = UserDataFolder("ostra-server");
    std::filesystem::create_directories(folder);
    const Catalog catalog(ProgramFolder() / "content");
    const ServerClock clock;
    const Server server(
        catalog, clock,
        {.Database = folder / "accounts.db", .Port = MasterPort, .RoomPort = RoomPort, .Seed = std::random_device()()});
    fmt::print(stderr, "Serving on {}, with the accounts in {}\n", server.Address(), folder.string());

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main() {
    try {
        Serve();
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostra_server: {}\n", error.what());
        return 1;
    }
}
