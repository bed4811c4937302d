// The servers that the game needs, for this machine alone unless given an address of the network. Runs until it is
// interrupted.
#include <fmt/format.h>

#include <csignal>
#include <random>

#include "common/version.h"
#include "engine/app/command_line.h"
#include "engine/device/user_files.h"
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
    const Catalog catalog(DataFolder() / "content");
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
    std::string host = "127.0.0.1";
    const engine::CommandLine line{
        .Program = "ostra_server",
        .Version = Tavrin::Ostra::ReleaseVersion,
        .Usage =
            "usage: ostra_server [--host ADDRESS]\n"
            "Serves the game's players until it is interrupted, and logs to the standard error.\n"
            "  --host ADDRESS  the address at which the players' games reach it; 127.0.0.1, this machine\n"
            "                  alone, by default\n",
        .Values = {{"--host", &host}}};
    if (const auto status = engine::ReadCommandLine(line, argc, argv)) return *status;
    try {
        Serve(host);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostra_server: {}\n", error.what());
        return 1;
    }
}
