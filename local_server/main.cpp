// The servers that the game needs, for this machine alone unless given an address of the network. Runs until it is
// interrupted.
#include <fmt/format.h>

#include <csignal>
#include <random>

#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "local_server/server.h"
#include "local_server/server_settings.h"
#include "sdk/local/outside_records.h"

namespace {

using namespace Tavrin::Ostra::LocalServer;

constexpr std::uint16_t MasterPort = 4532;
constexpr std::uint16_t RoomPort = 4530;

void Serve(const std::string& host) {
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
    const Server server(catalog, clock,
                        {.Database = folder / "accounts.db",
                         .Host = host,
                         .Port = MasterPort,
                         .RoomPort = RoomPort,
                         .Seed = std::random_device()(),
                         .OutsideSecret = KeepOutsideSecret(sdk::LocalServerSettingsFile())});
    fmt::print(stderr, "Serving on {}, with the accounts in {}\n", server.Address(), folder.string());

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!(arguments.empty() || (arguments.size() == 2 && arguments[0] == "--host"))) {
        fmt::print(stderr, "usage: ostra_server [--host ADDRESS]   the address that the players' games reach it on\n");
        return 2;
    }
    try {
        Serve(arguments.empty() ? "127.0.0.1" : arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostra_server: {}\n", error.what());
        return 1;
    }
}
