/*
 * Start builds a server over a database in a temporary folder and reads back its ports, which
 * later starts ask for again. Between Stop and Start a PortHold occupies them. Requests pass
 * through Intercept, which records them, applies a planned fault if there is one and otherwise
 * lets the meta service answer. One mutex guards the records and faults, and is held while a reply
 * is made.
 */
#include "tests/support/test_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "local_server/accounts/secrets.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {
namespace {

// Best effort: a port that somebody took meanwhile makes the restart fail with the server's own message.
int Hold(int type, std::uint16_t port, bool isShared) {
    // Close-on-exec keeps a child process from inheriting the socket and so holding the port
    // longer than meant.
    const int held = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (held < 0) return -1;
    const int yes = 1;
    if (isShared) setsockopt(held, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(held, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) return held;
    close(held);
    return -1;
}

}  // namespace

// A bound TCP socket that shares its address and does not listen leaves the server's listening socket free to bind.
TestServer::PortHold::PortHold(std::uint16_t tcpPort, std::uint16_t udpPort)
    : tcp(Hold(SOCK_STREAM, tcpPort, true)), udp(Hold(SOCK_DGRAM, udpPort, false)) {}

TestServer::PortHold::~PortHold() {
    ReleaseUdp();
    if (tcp >= 0) close(tcp);
}

void TestServer::PortHold::ReleaseUdp() {
    if (udp >= 0) close(udp);
    // Marks the socket as closed, so that the destructor's own call does not close the same
    // descriptor number twice.
    udp = -1;
}

TestServer::TestServer()
    : folder(std::filesystem::temp_directory_path() / ("ostra-server-" + LocalServer::NewId())),
      outsideSecret(LocalServer::NewId()) {
    // The folder must exist and the clock be set before Start, which opens the database there and
    // hands the clock over.
    std::filesystem::create_directories(folder);
    Clock.Set(StartTime);
    Start();
}

TestServer::~TestServer() {
    // The server goes first, since its database lies in the folder. The error code overload keeps
    // a failed removal from throwing out of the destructor.
    server.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

LocalServer::Server& TestServer::Running() const {
    Expect(server != nullptr, "The test server is stopped.");
    return *server;
}

void TestServer::Stop() {
    if (!server) return;
    // The ports can be held only once the server has let go of them. A second Stop returns early
    // and leaves the hold alone.
    server.reset();
    held.emplace(port, roomPort);
}

// Call this on a stopped server, as the new one is built before the pointer would drop the old.
// The first time both ports are 0 and the system picks them; if it picks 40000, the next start
// asks for 40000. The TCP hold lasts until the new server is up.
void TestServer::Start() {
    if (held) held->ReleaseUdp();
    const LocalServer::ServerOptions options{.Database = Database(),
                                             .Port = port,
                                             .RoomPort = roomPort,
                                             .Rooms = roomRules,
                                             .Http = httpLimits,
                                             .OutsideSecret = outsideSecret,
                                             .Interceptor = std::bind_front(&TestServer::Intercept, this)};
    server = std::make_unique<LocalServer::Server>(RealCatalog(), Clock, options);
    port = server->Port();
    roomPort = server->Rooms().Port();
    address = server->Address();
    held.reset();
}

void TestServer::RestartWith(LocalServer::RoomRules rules) {
    Stop();
    // The rules are kept, so later restarts use them too. The database also stays, and with it the
    // accounts.
    roomRules = std::move(rules);
    Start();
}

void TestServer::RestartWith(LocalServer::HttpLimits limits) {
    Stop();
    httpLimits = limits;
    Start();
}

void TestServer::Disturb(const std::string& path, ServerFault fault) {
    const std::scoped_lock lock(mutex);
    // Replaces an earlier fault for the path, along with whatever was left of its Times.
    faults[path] = fault;
}

int TestServer::RequestCount(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return requestCounts[path];
}

std::string TestServer::LastBody(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return lastBodies[path];
}

void TestServer::RecordArrivals() {
    const std::scoped_lock lock(mutex);
    // Starts an empty record, dropping an earlier one. Until the first call nothing is recorded
    // and Arrivals returns an empty list.
    arrivals.emplace();
}

std::vector<TestServer::Arrival> TestServer::Arrivals() {
    const std::scoped_lock lock(mutex);
    return arrivals.value_or(std::vector<Arrival>());
}

void TestServer::SetMaintenance(bool maintenance) const {
    Running().Meta().Announce([&](LocalServer::Announcement& announced) { announced.Maintenance = maintenance; });
}

void TestServer::RequireClientVersion(const std::string& version) const {
    Running().Meta().Announce([&](LocalServer::Announcement& announced) { announced.RequiredClientVersion = version; });
}

void TestServer::Edit(const std::function<void(LocalServer::Account&)>& change, int userIndex) const {
    Running().Meta().Transact([&](const LocalServer::Call& call) {
        LocalServer::Account* account = call.Accounts.FindByIndex(userIndex);
        // Index 0 stands for the newest account. The change runs inside the transaction, so the
        // reference must not be kept after it.
        if (userIndex == 0) account = call.Accounts.Newest();
        Expect(account != nullptr, "The test server has no such account.");
        change(*account);
    });
}

LocalServer::Account TestServer::Stored(int userIndex) const {
    LocalServer::Account copy;
    // Copies the account out, so that the result outlives the transaction.
    Edit([&](const LocalServer::Account& account) { copy = account; }, userIndex);
    return copy;
}

LocalServer::HttpReply TestServer::Intercept(const LocalServer::HttpRequest& request, LocalServer::MetaService& meta) {
    const std::scoped_lock lock(mutex);
    ++requestCounts[request.Path];
    lastBodies[request.Path] = request.Body;
    if (arrivals) arrivals->push_back({request.Path, request.Body, std::chrono::steady_clock::now()});
    // A path's own fault hides the one for AnyPath even after its Times run out: such a request is
    // then answered normally.
    const auto found = faults.find(faults.contains(request.Path) ? request.Path : AnyPath);
    if (found == faults.end() || found->second.Times <= 0) return meta.Answer(request);

    ServerFault& fault = found->second;
    --fault.Times;
    LocalServer::HttpReply reply =
        fault.Status != 0 ? LocalServer::HttpReply{fault.Status, "Refused by the test"} : meta.Answer(request);
    reply.Delay = fault.Delay;
    reply.CutOff = fault.CutOff;
    return reply;
}

}  // namespace Tavrin::Ostra::Client
