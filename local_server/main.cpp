// The servers that the game needs, for this machine alone unless given an address of the network. Runs until it is
// interrupted.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <system_error>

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

// The players' games are told this address and reach the server there, so it must be one of this machine's own:
// the address of every network (0.0.0.0, ::) is one that no game can reach.
bool IsEveryAddress(const std::string& host) {
    in_addr ipv4{};
    in6_addr ipv6{};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return ipv4.s_addr == INADDR_ANY;
    return inet_pton(AF_INET6, host.c_str(), &ipv6) == 1 && IN6_IS_ADDR_UNSPECIFIED(&ipv6);
}

void Serve(const std::string& host) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::filesystem::path folder = UserDataFolder("ostra-server");
    RequireWritableFolder(folder, "the server's folder");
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
            "  --host ADDRESS  the address at which the players reach this machine: one of its own IPv4\n"
            "                  addresses, such as 192.168.1.20, never 0.0.0.0; 127.0.0.1, this machine\n"
            "                  alone, by default\n",
        .Values = {{"--host", &host}}};
    if (const auto status = engine::ReadCommandLine(line, argc, argv)) return *status;
    if (IsEveryAddress(host)) {
        fmt::print(stderr,
                   "ostra_server: --host {} is no address at which players can reach this machine; give one of its "
                   "own, such as 192.168.1.20.\n{}",
                   host, line.Usage);
        return 2;
    }
    try {
        Serve(host);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostra_server: {}\n", error.what());
        return 1;
    }
}
