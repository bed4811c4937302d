// The real local server inside the test's process: a free port, a temporary database, a clock to move, and ways to
// make it misbehave.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "local_server/server.h"

namespace Tavrin::Ostra::Client {

struct ServerFault {
    int Status = 0;                     // Refuses with this status; the request does nothing.
    bool CutOff = false;                // The request takes effect, but its reply breaks off.
    std::chrono::milliseconds Delay{};  // Of real time.
    int Times = 1;
};

class TestServer {
public:
    // A Wednesday, 10:10 UTC: on day 2 of the marathon, and far from the turn of an hour, a day or a season.
    static constexpr std::int64_t StartTime = 1'736'935'800'000;

    TestServer();
    ~TestServer();

    // The master's address and the meta server's alike; it stays the same over Stop and Start.
    const std::string& Address() const { return address; }
    std::uint16_t Port() const { return port; }
    LocalServer::Server& Running() const;
    void Stop();
    void Start();
    void RestartWith(LocalServer::RoomRules rules);
    void RestartWith(LocalServer::HttpLimits limits);

    std::uint16_t RoomPort() const { return roomPort; }
    std::filesystem::path Database() const { return folder / "accounts.db"; }
    // That the store and the advert networks sign with.
    const std::string& OutsideSecret() const { return outsideSecret; }

    // A fault for AnyPath strikes the requests that have none of their own.
    static constexpr char AnyPath[] = "*";
    void Disturb(const std::string& path, ServerFault fault);
    // No request is answered while the lock is held; meanwhile, step the loop without settling it and leave this alone.
    std::unique_lock<std::mutex> HoldReplies() { return std::unique_lock(mutex); }
    int RequestCount(const std::string& path);
    // The body of the latest request to that path; empty before the first.
    std::string LastBody(const std::string& path);
    // Every request from now on, in the order they reached the server, with the time each came.
    struct Arrival {
        std::string Path;
        std::string Body;
        std::chrono::steady_clock::time_point At;
    };
    void RecordArrivals();
    std::vector<Arrival> Arrivals();
    void SetMaintenance(bool maintenance) const;
    void RequireClientVersion(const std::string& version) const;

    // Changes the newest account, or the one with that index, behind the client's back.
    void Edit(const std::function<void(LocalServer::Account&)>& change, int userIndex = 0) const;
    LocalServer::Account Stored(int userIndex = 0) const;

    LocalServer::ServerClock Clock;

private:
    // Keeps the ports of a stopped server from the system's ephemeral ports, which the other tests' connections
    // draw from, so that the server can take them again on its restart.
    class PortHold {
    public:
        PortHold(std::uint16_t tcpPort, std::uint16_t udpPort);
        ~PortHold();
        PortHold(const PortHold&) = delete;
        PortHold& operator=(const PortHold&) = delete;
        // The room host binds without sharing the address, so the UDP port goes back just before it.
        void ReleaseUdp();

    private:
        int tcp = -1;
        int udp = -1;
    };

    LocalServer::HttpReply Intercept(const LocalServer::HttpRequest& request, LocalServer::MetaService& meta);

    std::filesystem::path folder;
    std::uint16_t port = 0;
    std::uint16_t roomPort = 0;
    LocalServer::RoomRules roomRules;
    LocalServer::HttpLimits httpLimits;
    std::string outsideSecret;
    std::string address;
    std::mutex mutex;
    std::map<std::string, ServerFault> faults;
    std::map<std::string, int> requestCounts;
    std::map<std::string, std::string> lastBodies;
    std::optional<std::vector<Arrival>> arrivals;
    std::unique_ptr<LocalServer::Server> server;
    std::optional<PortHold> held;
};

}  // namespace Tavrin::Ostra::Client
