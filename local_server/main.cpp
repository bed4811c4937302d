// The servers that the game needs, for this machine alone unless given an address of the network. Runs until it is
// interrupted.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <random>
#include <system_error>

#include "common/version.h"
#include "engine/app/command_line.h"
#include "engine/base/fault.h"
#include "engine/device/user_files.h"
#include "engine/scene/resources.h"
#include "local_server/log/server_log.h"
#include "local_server/server.h"
#include "local_server/server_settings.h"
#include "sdk/local/outside_records.h"

namespace {

using namespace Tavrin::Ostra::LocalServer;

constexpr std::uint16_t MasterPort = 4532;
constexpr std::uint16_t RoomPort = 4530;

// The players' games are told this address and reach the server there, so it must be one of this machine's own:
// the address of every network (0.0.0.0, ::) is one that no game can reach. The rooms' links speak IPv4 alone.
std::optional<std::string_view> HostFault(const std::string& host) {
    in_addr ipv4{};
    in6_addr ipv6{};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) {
        if (ipv4.s_addr != INADDR_ANY) return std::nullopt;
    } else if (inet_pton(AF_INET6, host.c_str(), &ipv6) != 1) {
        return "is not an address";
    } else if (!IN6_IS_ADDR_UNSPECIFIED(&ipv6)) {
        return "is an IPv6 address, and the rooms take IPv4 addresses alone";
    }
    return "is no address at which players can reach this machine";
}

// The one line that says why the server stops.
std::string_view StopCause(int signal) {
    return signal == SIGINT ? "SIGINT (Ctrl-C)" : "SIGTERM (a stop by the service manager or by kill)";
}

// Each player holds some files open, so the shell's usual soft limit of 1,024 would cap the players at a few hundred:
// the server takes all that the hard limit allows. Nothing when it may not; otherwise the limit it has.
rlim_t RaiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur != files.rlim_max) {
        rlimit raised = files;
        // The kernel refuses an unlimited count of files; this is its usual ceiling.
        raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? 1U << 20U : files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    return files.rlim_cur;
}

void Serve(const std::string& host) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const rlim_t files = RaiseOpenFileLimit();
    const std::filesystem::path folder = UserDataFolder("ostra-server");
    RequireWritableFolder(folder, "the server's folder");
    const engine::FolderLock lock(folder);
    const Catalog catalog(DataFolder() / "content");
    const ServerClock clock;
    const Server server(catalog, clock,
                        {.Database = folder / "accounts.db",
                         .Host = host,
                         .Port = MasterPort,
                         .RoomPort = RoomPort,
                         .Seed = std::random_device()(),
                         .OutsideSecret = KeepOutsideSecret(sdk::LocalServerSettingsFile())});
    LogLine("Serving on {} (TCP) and the rooms on {}:{} (UDP), with the accounts in {}", server.Address(), host,
            RoomPort, folder.string());
    const auto [connections, players] = server.Capacity();
    LogLine("Room for {} players at once, and {} connections in all, with {} files open at most", players, connections,
            files);

    int received = 0;
    sigwait(&stopSignals, &received);
    LogLine("Stopping on {}.", StopCause(received));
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
    if (const auto fault = HostFault(host)) {
        fmt::print(stderr, "ostra_server: --host {} {}; give one of this machine's own, such as 192.168.1.20.\n{}",
                   host, *fault, line.Usage);
        return 2;
    }
    // The engine's lines, from the network's code, are the log's like every other.
    engine::SetLogHandlers({.Message = [](engine::LogType, std::string_view message) { LogLine(message); }});
    try {
        Serve(host);
    } catch (const std::exception& error) {
        LogLine("ostra_server: {}", error.what());
        return 1;
    }
    LogLine("Stopped.");
}
