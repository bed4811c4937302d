// Many loopback addresses at once, each taking what it may of the server, and a player at another who must still
// be served.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/net/web_socket.h"
#include "tests/local_server/server_test.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A TCP socket from one loopback address to the server's port; it does not wait to connect.
int OpenFrom(const std::string& from, std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    return socket;
}

// The whole reply to one request on a connection of its own, or nothing if none came within the patience.
std::optional<std::string> Ask(const std::string& from, std::uint16_t port, std::chrono::milliseconds patience) {
    const int socket = OpenFrom(from, port);
    const std::string request =
        "POST /api/get_slave_info HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    std::size_t sent = 0;
    std::string received;
    const auto end = Clock::now() + patience;
    bool closed = false;
    while (!closed && Clock::now() < end) {
        pollfd ready{
            .fd = socket, .events = static_cast<short>(POLLIN | (sent < request.size() ? POLLOUT : 0)), .revents = 0};
        if (poll(&ready, 1, 20) <= 0) continue;
        if ((ready.revents & POLLOUT) != 0) {
            const ssize_t size = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (size > 0) sent += static_cast<std::size_t>(size);
        }
        if ((ready.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        char buffer[4096];
        const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
        size > 0 ? received.append(buffer, static_cast<std::size_t>(size)) : (closed = true, received);
    }
    close(socket);
    if (!closed) return std::nullopt;
    return received;
}

// The real server in a process of its own that may open no more than so many descriptors, as on a machine whose
// limit is the usual one. It ends with this object.
class ConfinedServer {
public:
    explicit ConfinedServer(rlim_t descriptors) {
        int ends[2];
        Expect(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "No socket pair.");
        process = fork();
        if (process == 0) {
            close(ends[0]);
            Serve(ends[1], descriptors);
        }
        close(ends[1]);
        channel = ends[0];
        Expect(read(channel, &port, sizeof port) == sizeof port, "The server did not start.");
    }
    ConfinedServer(const ConfinedServer&) = delete;
    ~ConfinedServer() {
        close(channel);
        int status = 0;
        waitpid(process, &status, 0);
    }

    std::uint16_t Port() const { return port; }

private:
    [[noreturn]] static void Serve(int channel, rlim_t descriptors) {
        const rlimit limit{descriptors, descriptors};
        setrlimit(RLIMIT_NOFILE, &limit);
        {
            const Client::TestServer server;
            const std::uint16_t port = server.Port();
            if (write(channel, &port, sizeof port) == sizeof port) {
                char ignored = 0;
                while (read(channel, &ignored, 1) > 0) {
                }
            }
        }
        _exit(0);
    }

    pid_t process = 0;
    int channel = -1;
    std::uint16_t port = 0;
};

// Connections from each address that send a request a byte at a time, each opened again when the server drops it.
class Trickle {
public:
    Trickle(std::uint16_t port, std::vector<std::string> addresses, std::size_t each)
        : port(port), thread([this, addresses, each](const std::stop_token& stop) { Run(stop, addresses, each); }) {}

    std::size_t Reopened() const { return reopened; }

private:
    struct Link {
        std::string From;
        int Socket = -1;
        bool Started = false;
    };

    void Run(const std::stop_token& stop, const std::vector<std::string>& addresses, std::size_t each) {
        std::vector<Link> links;
        for (const std::string& from : addresses) {
            for (std::size_t i = 0; i < each; ++i) links.push_back({from, OpenFrom(from, port)});
        }
        auto nextByte = Clock::now();
        while (!stop.stop_requested()) {
            std::vector<pollfd> ready;
            for (const Link& link : links) ready.push_back({link.Socket, POLLIN, 0});
            poll(ready.data(), ready.size(), 20);
            const bool due = Clock::now() >= nextByte;
            if (due) nextByte = Clock::now() + 500ms;
            for (std::size_t i = 0; i < links.size(); ++i) {
                Link& link = links[i];
                char buffer[512];
                if ((ready[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && recv(link.Socket, buffer, 512, 0) <= 0) {
                    close(link.Socket);
                    link = {link.From, OpenFrom(link.From, port)};
                    ++reopened;
                    continue;
                }
                if (!due) continue;
                const std::string_view bytes = link.Started ? "a" : "POST /api/ping HTTP/1.1\r\nX-Slow: ";
                if (send(link.Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0) link.Started = true;
            }
        }
        for (const Link& link : links) close(link.Socket);
    }

    const std::uint16_t port;
    std::atomic<std::size_t> reopened = 0;
    std::jthread thread;
};

// Six addresses of 190 trickling connections each: together more than the server's 1,024 descriptors.
TEST(Crowds, AServerShortOfDescriptorsShedsItsSlowestConnectionsAndServesAPlayerAtOnce) {
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < 1600) GTEST_SKIP() << "This test needs 1,600 descriptors of its own.";
    own.rlim_cur = std::min<rlim_t>(own.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &own);

    const ConfinedServer server(1024);
    std::vector<std::string> crowd;
    for (int address = 2; address <= 7; ++address) crowd.push_back(fmt::format("127.0.0.{}", address));
    const Trickle trickle(server.Port(), crowd, 190);
    std::this_thread::sleep_for(1500ms);

    int answered = 0;
    Clock::duration slowest{};
    for (int ping = 0; ping < 10; ++ping) {
        const auto began = Clock::now();
        const std::optional<std::string> reply = Ask("127.0.0.8", server.Port(), 5s);
        slowest = std::max(slowest, Clock::now() - began);
        if (reply && reply->starts_with("HTTP/1.1 200")) ++answered;
    }
    EXPECT_EQ(answered, 10);
    EXPECT_LT(slowest, 2s) << "The slowest reply took "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms.";
    EXPECT_GT(trickle.Reopened(), 0U) << "The crowd was too small to crowd the server.";
}

// The push channel as the game opens it, speaking for the player if it has his token.
class PushChannel {
public:
    PushChannel(const Client::TestServer& server, const std::optional<std::string>& token)
        : socket(WebSocket::Connect(Url::Parse(server.Address()), "/socket.io/?EIO=4&transport=websocket")) {
        EXPECT_THAT(Next(), testing::StartsWith("0{"));
        if (token) socket->Send(Text("40{'token':$0}", *token));
        if (token) EXPECT_THAT(Next(), testing::StartsWith("40{"));
    }

    // What the server sends next, or "closed".
    std::string Next(std::chrono::milliseconds patience = 5s) {
        const auto end = Clock::now() + patience;
        while (Clock::now() < end) {
            for (const auto& [kind, text] : socket->Poll()) {
                if (kind == WebSocket::Event::Kind::Closed) return "closed";
                return text;
            }
            std::this_thread::sleep_for(5ms);
        }
        return "silence";
    }

    void Send(const std::string& frame) { socket->Send(frame); }

private:
    std::unique_ptr<WebSocket> socket;
};

class HttpCrowds : public ServerTest {};

// When connections run short, what gives way is what has waited longest for its client, but never a player's channel.
TEST_F(HttpCrowds, APlayersPushChannelOutlastsACrowdAndAChannelWithoutALoginDoesNot) {
    server.RestartWith(HttpLimits{.Connections = 24});
    PushChannel player(server, me.Token);
    PushChannel stranger(server, std::nullopt);
    const Trickle trickle(server.Port(), {"127.0.0.2", "127.0.0.3"}, 20);
    std::this_thread::sleep_for(1500ms);

    EXPECT_EQ(stranger.Next(100ms), "closed");
    player.Send(Text("42['sendFriendRequest',{'senderIndex':$0,'approverIndex':$0}]", me.Index));
    EXPECT_THAT(player.Next(), testing::HasSubstr("item_friend_error_same"));
    EXPECT_THAT(Post("/api/get_slave_info", "{}").Body, testing::HasSubstr("slaveMetaAddress"));
    EXPECT_GT(trickle.Reopened(), 0U);
}

std::vector<std::string> Addresses(int first, int count) {
    std::vector<std::string> addresses;
    for (int address = first; address < first + count; ++address)
        addresses.push_back(fmt::format("127.0.0.{}", address));
    return addresses;
}

// Room links from each address that greet as the game does and then join nothing, each opened again when the server
// drops it.
class IdleCrowd {
public:
    IdleCrowd(std::uint16_t port, std::vector<std::string> addresses, std::size_t each)
        : port(port), thread([this, addresses, each](const std::stop_token& stop) { Run(stop, addresses, each); }) {}

    std::size_t Dropped() const { return dropped; }

private:
    using Host = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;

    void Run(const std::stop_token& stop, const std::vector<std::string>& addresses, std::size_t each) {
        ENetAddress server{0, port};
        inet_pton(AF_INET, "127.0.0.1", &server.host);
        const Bytes greeting =
            PeerMessage{.Type = PeerMessage::Kind::Greeting, .Text = HubProtocol::Application}.Encode();
        std::vector<Host> hosts;
        for (const std::string& from : addresses) {
            ENetAddress local{0, 0};
            inet_pton(AF_INET, from.c_str(), &local.host);
            hosts.emplace_back(enet_host_create(&local, each, 1, 0, 0), enet_host_destroy);
            Expect(hosts.back() != nullptr, "No host.");
            for (std::size_t i = 0; i < each; ++i) enet_host_connect(hosts.back().get(), &server, 1, 0);
        }
        while (!stop.stop_requested()) {
            for (const Host& host : hosts) {
                ENetEvent event;
                while (enet_host_service(host.get(), &event, 0) > 0) {
                    if (event.type == ENET_EVENT_TYPE_CONNECT) {
                        enet_peer_send(event.peer, 0,
                                       enet_packet_create(greeting.data(), greeting.size(), ENET_PACKET_FLAG_RELIABLE));
                    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        enet_packet_destroy(event.packet);
                    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                        ++dropped;
                        enet_host_connect(host.get(), &server, 1, 0);
                    }
                }
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    const std::uint16_t port;
    std::atomic<std::size_t> dropped = 0;
    std::jthread thread;
};

class RoomCrowds : public LoopTest {
protected:
    // Connects anew, greeting with the player's user id as the game does, and gets a reply.
    bool Links(Client::RoomGuest& player) {
        player.Hub.Peer.Disconnect();
        player.Hub.Peer.Connect(fmt::format("127.0.0.1:{}", server.RoomPort()), HubProtocol::Application,
                                player.UserId);
        if (!StepUntil([&] { return player.Hub.Peer.State().Get() == PeerState::Connected; }, 5s)) return false;
        try {
            return player.Ask(HubOperations::PingAsync);
        } catch (const std::exception&) {
            return false;
        }
    }

    void JoinAlone(Client::RoomGuest& player) {
        const MatchFoundData match = server.Running().Rooms().OpenRoom({"location_desert", {player.Index}});
        EXPECT_TRUE(player.Join(match));
    }

    const Subscription pace = Client::KeepRealTime();
    Client::TestServer server;
};

// 32 links from each of four, eight or twelve addresses: as many links as the server once had, and more than it has.
TEST_F(RoomCrowds, LinksThatJoinNothingGiveWayToAPlayerElsewhere) {
    for (const int addresses : {4, 8, 12}) {
        SCOPED_TRACE(fmt::format("{} addresses", addresses));
        server.RestartWith(Client::QuickRoom(BattleModeType::TeamDM));
        const IdleCrowd crowd(server.RoomPort(), Addresses(2, addresses), 32);
        std::this_thread::sleep_for(1s);

        Client::RoomGuest player(*this, server);
        int linked = 0;
        for (int attempt = 0; attempt < 11; ++attempt) linked += Links(player) ? 1 : 0;
        EXPECT_EQ(linked, 11);
        JoinAlone(player);
        if (addresses * 32 > 256) EXPECT_GT(crowd.Dropped(), 0U) << "The crowd was too small to crowd the server.";
    }
}

// The address's own idle links give way to the player, and keep him out no more than links elsewhere do.
TEST_F(RoomCrowds, APlayerOnTheAddressOfIdleLinksIsLetIn) {
    server.RestartWith(Client::QuickRoom(BattleModeType::TeamDM));
    const IdleCrowd crowd(server.RoomPort(), {"127.0.0.1"}, 32);
    std::this_thread::sleep_for(1s);

    Client::RoomGuest player(*this, server);
    int linked = 0;
    for (int attempt = 0; attempt < 11; ++attempt) linked += Links(player) ? 1 : 0;
    EXPECT_EQ(linked, 11);
    JoinAlone(player);

    // A link that greets with no user id, or with one that is nobody's, proves nothing.
    Client::RoomGuest stranger(*this, server);
    stranger.UserId = "nobody";
    EXPECT_TRUE(Links(stranger)) << "A newcomer is let in, and makes one of the idle links give way.";
    EXPECT_TRUE(StepUntil([&] { return stranger.Hub.Peer.State().Get() != PeerState::Connected; }, 5s))
        << "It gives way in its turn.";
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
