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

#include <deque>
#include <thread>

#include "engine/net/web_socket.h"
#include "tests/local_server/log_watch.h"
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

template <class Condition>
bool WaitUntil(Condition condition, Clock::duration patience) {
    for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
        if (condition()) return true;
    }
    return condition();
}

std::vector<std::string> Addresses(int first, int count) {
    std::vector<std::string> addresses;
    for (int address = first; address < first + count; ++address)
        addresses.push_back(fmt::format("127.0.0.{}", address));
    return addresses;
}

// A connection of its own from one loopback address, that sends and reads as slowly as it is told to.
class Conversation {
public:
    Conversation(const std::string& from, std::uint16_t port) : socket(OpenFrom(from, port)) {}
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;
    ~Conversation() { close(socket); }

    bool Send(std::string_view bytes, std::chrono::milliseconds patience = 5s) {
        const auto end = Clock::now() + patience;
        while (!bytes.empty() && Clock::now() < end) {
            if (!Ready(POLLOUT)) continue;
            const ssize_t size = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (size < 0 && errno != EAGAIN) return false;
            if (size > 0) bytes.remove_prefix(static_cast<std::size_t>(size));
        }
        return bytes.empty();
    }

    // The next whole reply, by its length; nothing when the connection closes or stays silent first.
    std::optional<std::string> Reply(std::chrono::milliseconds patience = 5s) {
        const auto end = Clock::now() + patience;
        while (Clock::now() < end) {
            if (const auto head = input.find("\r\n\r\n"); head != std::string::npos) {
                const auto length = input.find("Content-Length: ");
                const std::size_t size = length < head ? std::stoul(input.substr(length + 16)) : 0;
                if (input.size() >= head + 4 + size) {
                    std::string reply = input.substr(0, head + 4 + size);
                    input.erase(0, reply.size());
                    return reply;
                }
            }
            if (!Receive()) return std::nullopt;
        }
        return std::nullopt;
    }

    // A WebSocket frame from the server, which never masks them: its text, "closed" or "silence".
    std::string Frame(std::chrono::milliseconds patience = 5s) {
        const auto end = Clock::now() + patience;
        while (Clock::now() < end) {
            if (input.size() >= 2) {
                const auto code = static_cast<std::uint8_t>(input[0]);
                std::size_t size = static_cast<std::uint8_t>(input[1]) & 0x7f;
                std::size_t head = 2;
                if (size == 126 && input.size() >= 4) {
                    size = static_cast<std::uint8_t>(input[2]) * 256U + static_cast<std::uint8_t>(input[3]);
                    head = 4;
                }
                if (size < 126 || head == 4) {
                    if ((code & 0x0f) == 0x8) return "closed";
                    if (input.size() >= head + size) {
                        std::string text = input.substr(head, size);
                        input.erase(0, head + size);
                        return text;
                    }
                }
            }
            if (!Receive()) return "closed";
        }
        return "silence";
    }

    // Masked, as a client's must be.
    bool SendFrame(std::string_view text) {
        Expect(text.size() < 126, "A short frame only.");
        std::string frame = {'\x81', static_cast<char>(0x80 | text.size()), '\x1a', '\x2b', '\x3c', '\x4d'};
        for (std::size_t i = 0; i < text.size(); ++i) frame += static_cast<char>(text[i] ^ frame[2 + i % 4]);
        return Send(frame);
    }

    // Whether the server has closed it, reading past what it sent before, without waiting.
    bool Closed() {
        char buffer[4096];
        while (Ready(POLLIN, 0)) {
            const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
            if (size == 0 || (size < 0 && errno != EAGAIN)) return true;
            if (size < 0) break;
        }
        return false;
    }

private:
    bool Ready(short events, int wait = 20) {
        pollfd ready{.fd = socket, .events = events, .revents = 0};
        return poll(&ready, 1, wait) > 0;
    }
    // False when the connection has closed.
    bool Receive() {
        if (!Ready(POLLIN)) return true;
        char buffer[4096];
        const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
        if (size < 0) return errno == EAGAIN;
        if (size == 0) return false;
        input.append(buffer, static_cast<std::size_t>(size));
        return true;
    }

    int socket;
    std::string input;
};

std::string Request(std::string_view path, std::string_view body, bool keepAlive = false) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}", path,
                       body.size(), keepAlive ? "keep-alive" : "close", body);
}

// The whole reply to one request on a connection of its own, or nothing if none came within the patience.
std::optional<std::string> Ask(const std::string& from, std::uint16_t port, std::chrono::milliseconds patience,
                               std::string_view path = "/api/get_slave_info", std::string_view body = "{}") {
    Conversation asking(from, port);
    if (!asking.Send(Request(path, body), patience)) return std::nullopt;
    return asking.Reply(patience);
}

// A new account, made from that address, as the game makes it.
Player RegisterFrom(const std::string& from, std::uint16_t port) {
    const std::optional<std::string> reply = Ask(from, port, 5s, "/api/register");
    Expect(reply && reply->starts_with("HTTP/1.1 200"), "No account was made.");
    const Json account = Json::Parse(reply->substr(reply->find("\r\n\r\n") + 4));
    return {account["userId"].AsString(), account["userJWT"].AsString()};
}

// The push channel as the game opens it, from any address.
class RawChannel {
public:
    RawChannel(const std::string& from, std::uint16_t port) : link(from, port) {
        opened = link.Send(
                     "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                     "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                     "Sec-WebSocket-Version: 13\r\n\r\n") &&
                 link.Reply().value_or("").starts_with("HTTP/1.1 101") && link.Frame().starts_with("0{");
    }

    // What the server answers: "40{...}" when it takes the player in.
    std::string LogIn(const std::string& token) {
        if (!opened || !link.SendFrame(fmt::format(R"(40{{"token":"{}"}})", token))) return "not opened";
        return link.Frame();
    }
    bool Closed() { return link.Closed(); }

private:
    Conversation link;
    bool opened = false;
};

// As many as this test needs, for the crowd and the server's process beside it.
bool RaiseOwnDescriptors(rlim_t needed) {
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < needed) return false;
    own.rlim_cur = std::min<rlim_t>(own.rlim_max, 4096);
    return setrlimit(RLIMIT_NOFILE, &own) == 0;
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
    if (!RaiseOwnDescriptors(1600)) GTEST_SKIP() << "This test needs 1,600 descriptors of its own.";
    LogWatch log;
    const ConfinedServer server(1024);
    const Trickle trickle(server.Port(), Addresses(2, 6), 190);
    ASSERT_TRUE(WaitUntil([&] { return trickle.Reopened() > 0; }, 10s)) << "The crowd did not fill the server.";

    int answered = 0;
    Clock::duration slowest{};
    for (int ping = 0; ping < 10; ++ping) {
        const auto began = Clock::now();
        const std::optional<std::string> reply = Ask("127.0.0.8", server.Port(), 5s);
        slowest = std::max(slowest, Clock::now() - began);
        if (reply && reply->starts_with("HTTP/1.1 200")) ++answered;
    }
    EXPECT_EQ(answered, 10) << "each within 5 s";
    std::cerr << fmt::format("The slowest of the player's replies took {} ms.\n",
                             std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
    EXPECT_TRUE(log.Says("960 connections are open; one of 127.0.0."));
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("one of 127.0.0.8's")));
}

// Clients that are slow, not silent, at another address than the crowd's: the crowd's own connections give way.
TEST(Crowds, HonestSlowClientsOutlastSixAddressesOfTricklingConnections) {
    if (!RaiseOwnDescriptors(1600)) GTEST_SKIP() << "This test needs 1,600 descriptors of its own.";
    const ConfinedServer server(1024);
    constexpr int Each = 24;
    std::vector<Player> players;
    for (int player = 0; player < Each; ++player) players.push_back(RegisterFrom("127.0.0.8", server.Port()));
    const Trickle trickle(server.Port(), Addresses(2, 6), 190);
    ASSERT_TRUE(WaitUntil([&] { return trickle.Reopened() > 0; }, 10s)) << "The crowd did not fill the server.";
    const std::size_t reopenedBefore = trickle.Reopened();

    std::atomic<int> loggedIn = 0;
    std::atomic<int> uploaded = 0;
    std::atomic<int> reused = 0;
    std::vector<std::jthread> clients;
    for (const Player& player : players) {
        clients.emplace_back([&, token = player.Token] {
            RawChannel channel("127.0.0.8", server.Port());
            std::this_thread::sleep_for(1500ms);
            if (channel.LogIn(token).starts_with("40{")) ++loggedIn;
        });
        // 6 KB in 16 pieces, a quarter of a second apart.
        clients.emplace_back([&] {
            Conversation upload("127.0.0.8", server.Port());
            const std::string request =
                Request("/api/get_slave_info", fmt::format(R"({{"pad":"{}"}})", std::string(6132, 'x')));
            const std::size_t piece = request.size() / 16 + 1;
            for (std::size_t sent = 0; sent < request.size(); sent += piece) {
                if (!upload.Send(std::string_view(request).substr(sent, piece))) return;
                std::this_thread::sleep_for(250ms);
            }
            if (upload.Reply().value_or("").starts_with("HTTP/1.1 200")) ++uploaded;
        });
        clients.emplace_back([&] {
            Conversation kept("127.0.0.8", server.Port());
            for (int request = 0; request < 2; ++request) {
                if (request > 0) std::this_thread::sleep_for(4s);
                if (!kept.Send(Request("/api/get_slave_info", "{}", true)) ||
                    !kept.Reply().value_or("").starts_with("HTTP/1.1 200"))
                    return;
            }
            ++reused;
        });
    }
    clients.clear();
    EXPECT_EQ(loggedIn, Each) << "push channels that log in 1.5 s after connecting";
    EXPECT_EQ(uploaded, Each) << "uploads of 6 KB over 4 s";
    EXPECT_EQ(reused, Each) << "keep-alive connections used again after 4 s";
    EXPECT_GT(trickle.Reopened(), reopenedBefore) << "The crowd was shed meanwhile.";
}

// Seventeen addresses of sixty new accounts each, whose channels stay logged in: as many as the 1,024 descriptors
// hold. A player who was there before them still gets in.
TEST(Crowds, PlayersChannelsFromManyAddressesLeaveRoomForAPlayer) {
    if (!RaiseOwnDescriptors(1600)) GTEST_SKIP() << "This test needs 1,600 descriptors of its own.";
    LogWatch log;
    const ConfinedServer server(1024);
    const std::string newcomer = "127.0.0.30";
    const Player player = RegisterFrom(newcomer, server.Port());
    std::vector<std::unique_ptr<RawChannel>> channels;
    int taken = 0;
    for (const std::string& from : Addresses(2, 17)) {
        for (int player = 0; player < 60; ++player) {
            const std::string token = RegisterFrom(from, server.Port()).Token;
            channels.push_back(std::make_unique<RawChannel>(from, server.Port()));
            taken += channels.back()->LogIn(token).starts_with("40{") ? 1 : 0;
        }
    }

    int answered = 0;
    for (int ask = 0; ask < 30; ++ask)
        answered += Ask(newcomer, server.Port(), 5s).value_or("").starts_with("HTTP/1.1 200") ? 1 : 0;
    EXPECT_EQ(answered, 30);
    RawChannel channel(newcomer, server.Port());
    EXPECT_THAT(channel.LogIn(player.Token), testing::StartsWith("40{"))
        << "A player's channel is never refused for a crowd's.";

    // Those that gave way are closed a little later.
    const auto open = [&] { return std::ranges::count_if(channels, [](const auto& each) { return !each->Closed(); }); };
    EXPECT_TRUE(WaitUntil([&] { return open() < 480; }, 10s)) << "Half the connections are kept for the rest.";
    EXPECT_GT(taken, 17 * 20) << "Each address keeps some.";
    EXPECT_TRUE(log.Says("keeps 32 players' push channels, as many as one address may while places are short"));
    std::cerr << fmt::format("{} of 1,020 channels logged in, {} still open; the newcomer got {} of 30 replies\n",
                             taken, open(), answered);
}

// A house of 40 behind one address, logged in first, then 200 addresses of three new accounts each, logging in again
// whenever they are let go: more than the 480 channels that 1,024 descriptors keep. The house keeps at least its
// share of 32, and a player elsewhere who was there before the crowd still gets in.
TEST(Crowds, AHouseBehindOneAddressKeepsItsShareUnderACrowdOfManyAddresses) {
    if (!RaiseOwnDescriptors(1600)) GTEST_SKIP() << "This test needs 1,600 descriptors of its own.";
    LogWatch log;
    const ConfinedServer server(1024);
    const std::string house = "127.0.0.220";
    const Player elsewhere = RegisterFrom("127.0.0.230", server.Port());
    std::vector<std::unique_ptr<RawChannel>> housemates;
    for (int player = 0; player < 40; ++player) {
        const std::string token = RegisterFrom(house, server.Port()).Token;
        housemates.push_back(std::make_unique<RawChannel>(house, server.Port()));
        ASSERT_THAT(housemates.back()->LogIn(token), testing::StartsWith("40{")) << "There is room for all of them.";
    }
    std::vector<std::pair<std::string, std::string>> crowd;  // Address and token.
    for (const std::string& from : Addresses(2, 200)) {
        for (int player = 0; player < 3; ++player) crowd.emplace_back(from, RegisterFrom(from, server.Port()).Token);
    }
    const auto houseKeeps = [&] {
        return std::ranges::count_if(housemates, [](const auto& each) { return !each->Closed(); });
    };
    long fewest = 40;
    int refused = 0;
    std::vector<std::unique_ptr<RawChannel>> channels(crowd.size());
    for (int round = 0; round < 2; ++round) {
        for (std::size_t each = 0; each < crowd.size(); ++each) {
            if (channels[each] && !channels[each]->Closed()) continue;
            channels[each] = std::make_unique<RawChannel>(crowd[each].first, server.Port());
            refused += channels[each]->LogIn(crowd[each].second).starts_with("40{") ? 0 : 1;
            if (each % 50 == 0) fewest = std::min(fewest, houseKeeps());
        }
    }
    fewest = std::min(fewest, houseKeeps());
    EXPECT_GE(fewest, 32);
    EXPECT_GT(refused, 0) << "The crowd was too small to fill the server.";
    RawChannel player("127.0.0.230", server.Port());
    EXPECT_THAT(player.LogIn(elsewhere.Token), testing::StartsWith("40{"));
    EXPECT_GE(houseKeeps(), 32);
    std::cerr << fmt::format("The house kept {} of its 40 at the fewest; {} of the crowd's logins were refused\n",
                             fewest, refused);
}

// The push channel as the game opens it, speaking for the player if it has his token.
class PushChannel {
public:
    PushChannel(const Client::TestServer& server, const std::optional<std::string>& token)
        : socket(WebSocket::Connect(Url::Parse(server.Address()), "/socket.io/?EIO=4&transport=websocket")) {
        EXPECT_THAT(Next(), testing::StartsWith("0{"));
        if (token) EXPECT_THAT(LogIn(*token), testing::StartsWith("40{"));
    }

    std::string LogIn(const std::string& token) {
        socket->Send(Text("40{'token':$0}", token));
        return Next();
    }

    // What the server sends next, or "closed".
    std::string Next(std::chrono::milliseconds patience = 5s) {
        const auto end = Clock::now() + patience;
        while (heard.empty() && Clock::now() < end) {
            for (const auto& [kind, text] : socket->Poll())
                heard.push_back(kind == WebSocket::Event::Kind::Closed ? "closed" : text);
            if (heard.empty()) std::this_thread::sleep_for(5ms);
        }
        if (heard.empty()) return "silence";
        std::string next = std::move(heard.front());
        heard.pop_front();
        return next;
    }

    void Send(const std::string& frame) { socket->Send(frame); }

private:
    std::unique_ptr<WebSocket> socket;
    std::deque<std::string> heard;
};

class HttpCrowds : public ServerTest {};

// When connections run short, what gives way is of the crowd's addresses, never a player's channel, nor one that
// has yet to log in.
TEST_F(HttpCrowds, PushChannelsOutlastACrowdElsewhere) {
    server.RestartWith(HttpLimits{.Connections = 24});
    const Player second = Register();
    LogWatch log;
    PushChannel player(server, me.Token);
    PushChannel late(server, std::nullopt);
    const Trickle trickle(server.Port(), {"127.0.0.2", "127.0.0.3"}, 20);
    ASSERT_TRUE(WaitUntil([&] { return trickle.Reopened() > 20; }, 10s)) << "The crowd did not fill the server.";

    EXPECT_THAT(late.LogIn(second.Token), testing::StartsWith("40{"));
    player.Send(Text("42['sendFriendRequest',{'senderIndex':$0,'approverIndex':$0}]", me.Index));
    EXPECT_THAT(player.Next(), testing::HasSubstr("item_friend_error_same"));
    EXPECT_THAT(Post("/api/get_slave_info", "{}").Body, testing::HasSubstr("slaveMetaAddress"));
    EXPECT_TRUE(log.Says("24 connections are open; one of 127.0.0."));
    RefusalLog::Server().Flush();
    EXPECT_TRUE(log.Says("more refusals of the kind \"shed connection\"")) << "A flood is counted.";
}

// Two places, and a share of one for an address while they run short: a house behind one address is served while
// there is room, and then keeps its share; a player elsewhere takes the place of the house's newest account.
TEST_F(HttpCrowds, AnAddressKeepsMoreThanItsShareOnlyWhileThereIsRoom) {
    server.RestartWith(HttpLimits{.KeptPerAddress = 1, .Kept = 2});
    const Player second = Register();
    const Player third = Register();
    const Player fourth = Register();
    LogWatch log;
    PushChannel player(server, me.Token);
    PushChannel housemate(server, second.Token);

    RawChannel elsewhere("127.0.0.2", server.Port());
    EXPECT_THAT(elsewhere.LogIn(third.Token), testing::StartsWith("40{"));
    EXPECT_EQ(housemate.Next(), "closed") << "The house's newest account gave way.";
    EXPECT_TRUE(
        log.Says("one of 127.0.0.1's 2, of an account that has fought no battle, gives way to a player from "
                 "127.0.0.2"));

    PushChannel another(server, std::nullopt);
    EXPECT_THAT(another.LogIn(fourth.Token), testing::StartsWith("44{"));
    EXPECT_EQ(another.Next(), "closed");
    EXPECT_TRUE(
        log.Says("127.0.0.1 keeps 1 players' push channels, as many as one address may while places are short; "
                 "another is refused"));
}

// An address keeps its share, places are short, and the player's old channel is still open: his new one takes its
// place at once, and nobody else's.
TEST_F(HttpCrowds, APlayerWhoComesBackTakesThePlaceOfHisOwnOldChannel) {
    server.RestartWith(HttpLimits{.KeptPerAddress = 2, .Kept = 2});
    const Player second = Register();
    LogWatch log;
    PushChannel player(server, me.Token);
    PushChannel housemate(server, second.Token);
    for (int again = 0; again < 3; ++again) {
        PushChannel back(server, std::nullopt);
        EXPECT_THAT(back.LogIn(me.Token), testing::StartsWith("40{"));
    }
    housemate.Send(Text("42['sendFriendRequest',{'senderIndex':$0,'approverIndex':$0}]", second.Index));
    EXPECT_THAT(housemate.Next(), testing::HasSubstr("item_friend_error_same")) << "The other player keeps his.";
    EXPECT_FALSE(log.Says("refused"));
}

// Room links from each address that greet as the game does, with the user ids given for the address if any, and then
// join nothing, each opened again when the server drops it.
class IdleCrowd {
public:
    using Passes = std::map<std::string, std::vector<std::string>>;

    IdleCrowd(std::uint16_t port, std::vector<std::string> addresses, std::size_t each, Passes passes = {})
        : port(port), thread([this, addresses, each, passes = std::move(passes)](const std::stop_token& stop) {
              Run(stop, addresses, each, passes);
          }) {}

    std::size_t Dropped() const { return dropped; }
    // Whether the server has taken in this many, or all that it will.
    bool IsIn(std::size_t links) const { return greeted >= std::min(links, PeerLimits{}.Crowded); }

private:
    using Host = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;

    void Run(const std::stop_token& stop, const std::vector<std::string>& addresses, std::size_t each,
             const Passes& passes) {
        ENetAddress server{0, port};
        inet_pton(AF_INET, "127.0.0.1", &server.host);
        std::vector<Bytes> greetings;
        for (const auto& [from, ids] : passes) {
            for (const std::string& id : ids) {
                PeerMessage greeting{.Type = PeerMessage::Kind::Greeting, .Text = HubProtocol::Application};
                greeting.Parameters[PeerMessage::PassKey] = id;
                greetings.push_back(greeting.Encode());
            }
        }
        const Bytes plain = PeerMessage{.Type = PeerMessage::Kind::Greeting, .Text = HubProtocol::Application}.Encode();
        std::vector<Host> hosts;
        std::size_t pass = 0;
        const auto connect = [&](ENetHost* host, const Bytes* greeting) {
            if (ENetPeer* peer = enet_host_connect(host, &server, 1, 0)) peer->data = const_cast<Bytes*>(greeting);
        };
        for (const std::string& from : addresses) {
            ENetAddress local{0, 0};
            inet_pton(AF_INET, from.c_str(), &local.host);
            hosts.emplace_back(enet_host_create(&local, each, 1, 0, 0), enet_host_destroy);
            Expect(hosts.back() != nullptr, "No host.");
            const bool ownIds = passes.contains(from);
            for (std::size_t i = 0; i < each; ++i) connect(hosts.back().get(), ownIds ? &greetings.at(pass++) : &plain);
        }
        while (!stop.stop_requested()) {
            for (const Host& host : hosts) {
                ENetEvent event;
                while (enet_host_service(host.get(), &event, 0) > 0) {
                    const auto* greeting = static_cast<const Bytes*>(event.peer->data);
                    if (event.type == ENET_EVENT_TYPE_CONNECT) {
                        enet_peer_send(
                            event.peer, 0,
                            enet_packet_create(greeting->data(), greeting->size(), ENET_PACKET_FLAG_RELIABLE));
                    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        ++greeted;
                        enet_packet_destroy(event.packet);
                    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                        ++dropped;
                        connect(host.get(), greeting);
                    }
                }
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    const std::uint16_t port;
    std::atomic<std::size_t> dropped = 0;
    std::atomic<std::size_t> greeted = 0;
    std::jthread thread;
};

// Room links from each address that greet with their players' user ids, join the battles that they are invited to,
// and then send nothing: their ends answer only the links' own pings.
class JoinedCrowd {
public:
    struct Member {
        std::string From;
        std::string UserId;
        MatchFoundData Match;
    };

    JoinedCrowd(std::uint16_t port, std::vector<Member> members)
        : port(port),
          thread([this, members = std::move(members)](const std::stop_token& stop) { Run(stop, members); }) {}

    std::size_t Dropped() const { return dropped; }

private:
    using Host = std::unique_ptr<ENetHost, void (*)(ENetHost*)>;

    void Run(const std::stop_token& stop, const std::vector<Member>& members) {
        ENetAddress server{0, port};
        inet_pton(AF_INET, "127.0.0.1", &server.host);
        std::map<std::string, Host> hosts;
        std::vector<std::pair<Bytes, Bytes>> messages;  // The greeting and the join of each.
        for (const Member& member : members) {
            PeerMessage greeting{.Type = PeerMessage::Kind::Greeting, .Text = HubProtocol::Application};
            greeting.Parameters[PeerMessage::PassKey] = member.UserId;
            const Bytes join =
                HubProtocol::WriteOperation(HubOperations::JoinBattleAsync, member.UserId, member.Match.roomId,
                                            member.Match.modeId, member.Match.locationId)
                    .Encode();
            messages.emplace_back(greeting.Encode(), join);
        }
        for (std::size_t each = 0; each < members.size(); ++each) {
            auto host = hosts.find(members[each].From);
            if (host == hosts.end()) {
                ENetAddress local{0, 0};
                inet_pton(AF_INET, members[each].From.c_str(), &local.host);
                host = hosts.emplace(members[each].From, Host(enet_host_create(&local, 64, 1, 0, 0), enet_host_destroy))
                           .first;
                Expect(host->second != nullptr, "No host.");
            }
            if (ENetPeer* peer = enet_host_connect(host->second.get(), &server, 1, 0)) peer->data = &messages[each];
        }
        const auto send = [](ENetPeer* peer, const Bytes& bytes) {
            enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        };
        std::set<ENetPeer*> joining;
        std::set<const std::pair<Bytes, Bytes>*> joined;
        while (!stop.stop_requested()) {
            for (const auto& [from, host] : hosts) {
                ENetEvent event;
                while (enet_host_service(host.get(), &event, 0) > 0) {
                    const auto* message = static_cast<const std::pair<Bytes, Bytes>*>(event.peer->data);
                    if (event.type == ENET_EVENT_TYPE_CONNECT) {
                        send(event.peer, message->first);
                    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        // The greeting's answer comes first, then the join's.
                        if (joining.insert(event.peer).second) {
                            send(event.peer, message->second);
                        } else {
                            joined.insert(message);
                        }
                        enet_packet_destroy(event.packet);
                    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                        // Until it has joined, it comes again as the game would.
                        ++dropped;
                        joining.erase(event.peer);
                        if (!joined.contains(message) && !stop.stop_requested()) {
                            if (ENetPeer* again = enet_host_connect(host.get(), &server, 1, 0))
                                again->data = const_cast<std::pair<Bytes, Bytes>*>(message);
                        }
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

    const FreshRefusalLog freshLog;
    const Subscription pace = Client::KeepRealTime();
    Client::TestServer server;
};

// 32 links from each of four, eight or twelve addresses: as many links as the server once had, and more than it has.
TEST_F(RoomCrowds, LinksThatJoinNothingGiveWayToAPlayerElsewhere) {
    for (const int addresses : {4, 8, 12}) {
        SCOPED_TRACE(fmt::format("{} addresses", addresses));
        server.RestartWith(Client::QuickRoom(BattleModeType::TeamDM));
        const IdleCrowd crowd(server.RoomPort(), Addresses(2, addresses), 32);
        ASSERT_TRUE(WaitUntil([&] { return crowd.IsIn(addresses * 32); }, 10s));

        Client::RoomGuest player(*this, server);
        int linked = 0;
        for (int attempt = 0; attempt < 11; ++attempt) linked += Links(player) ? 1 : 0;
        EXPECT_EQ(linked, 11);
        JoinAlone(player);
        if (addresses * 32 > 256) EXPECT_GT(crowd.Dropped(), 0U) << "The crowd was too small to crowd the server.";
    }
}

// Each greets with a player's id of its own, which proves only that the player exists: five addresses of sixty
// players, under the cap of one address, and eight of forty, more than the server has links for.
TEST_F(RoomCrowds, LinksThatGreetAsPlayersAndJoinNothingGiveWayToAPlayer) {
    for (const auto& [addresses, each] : {std::pair(5, 60), std::pair(8, 40)}) {
        SCOPED_TRACE(fmt::format("{} addresses of {} players", addresses, each));
        server.RestartWith(Client::QuickRoom(BattleModeType::TeamDM));
        IdleCrowd::Passes passes;
        for (const std::string& from : Addresses(2, addresses)) {
            for (int player = 0; player < each; ++player) {
                const HttpReply made = server.Running().Meta().Answer({"/api/register", "", "{}", from});
                passes[from].push_back(Json::Parse(made.Body)["userId"].AsString());
            }
        }
        LogWatch log;
        const IdleCrowd crowd(server.RoomPort(), Addresses(2, addresses), each, passes);
        ASSERT_TRUE(WaitUntil([&] { return crowd.IsIn(addresses * each) && crowd.Dropped() > 0; }, 10s));

        Client::RoomGuest player(*this, server);
        int linked = 0;
        for (int attempt = 0; attempt < 11; ++attempt) linked += Links(player) ? 1 : 0;
        EXPECT_EQ(linked, 11);
        JoinAlone(player);
        EXPECT_TRUE(log.Says("players' room links that have joined no battle; its oldest gives way"));
    }
}

// Eight addresses of 24 players join their battles and then only answer pings: as many links as are open before they
// run short. Once they have sent nothing for a while, they give way to a player elsewhere, and are paid nothing.
TEST_F(RoomCrowds, JoinedLinksWhosePlayersSendNothingGiveWayToAPlayerElsewhere) {
    RoomRules rules = Client::QuickRoom(BattleModeType::TeamDM);
    rules.IdleGrace = 1s;
    server.RestartWith(rules);
    std::vector<JoinedCrowd::Member> members;
    std::vector<int> indexes;
    for (const std::string& from : Addresses(2, 8)) {
        std::vector<int> room;
        for (int player = 0; player < 24; ++player) {
            const HttpReply made = server.Running().Meta().Answer({"/api/register", "", "{}", from});
            members.push_back({from, Json::Parse(made.Body)["userId"].AsString()});
            indexes.push_back(server.Stored().model.index);
            room.push_back(indexes.back());
            if (room.size() == 8) {
                const MatchFoundData match = server.Running().Rooms().OpenRoom({"location_desert", room});
                for (std::size_t each = members.size() - room.size(); each < members.size(); ++each)
                    members[each].Match = match;
                room.clear();
            }
        }
    }
    // Before the crowd, as the game would: its link is the one that gives way while the crowd's are new.
    Client::RoomGuest player(*this, server);
    const JoinedCrowd crowd(server.RoomPort(), members);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return std::ranges::none_of(
                indexes, [&](int index) { return server.Running().Rooms().PendingMatch(index).has_value(); });
        },
        20s))
        << "The crowd did not join its battles.";

    ASSERT_TRUE(StepUntil([&] { return Links(player); }, 10s)) << "No link gave way.";
    int linked = 0;
    for (int attempt = 0; attempt < 10; ++attempt) linked += Links(player) ? 1 : 0;
    EXPECT_EQ(linked, 10);
    JoinAlone(player);
    EXPECT_GT(crowd.Dropped(), 0U);
    const auto dropped =
        std::ranges::find_if(indexes, [&](int index) { return server.Stored(index).unclaimedResult.has_value(); });
    ASSERT_NE(dropped, indexes.end());
    const Account& gone = server.Stored(*dropped);
    EXPECT_TRUE(gone.unclaimedResult->droppedForIdling.value_or(false));
    EXPECT_EQ(gone.unclaimedResult->experience, 0);
}

// A player who links again at an address that holds as many players' links as it may takes his own old one's place,
// however many times, and costs nobody else his.
TEST_F(RoomCrowds, APlayerWhoLinksAgainTakesThePlaceOfHisOwnOldLink) {
    server.RestartWith(Client::QuickRoom(BattleModeType::TeamDM));
    Client::RoomGuest player(*this, server);
    IdleCrowd::Passes passes;
    for (int other = 0; other < 31; ++other) {
        const HttpReply made = server.Running().Meta().Answer({"/api/register", "", "{}", "127.0.0.1"});
        passes["127.0.0.1"].push_back(Json::Parse(made.Body)["userId"].AsString());
    }
    const IdleCrowd others(server.RoomPort(), {"127.0.0.1"}, 31, passes);
    ASSERT_TRUE(WaitUntil([&] { return others.IsIn(31); }, 10s));
    LogWatch log;
    for (int again = 0; again < 5; ++again) EXPECT_TRUE(Links(player));
    JoinAlone(player);
    EXPECT_EQ(others.Dropped(), 0U) << "Nobody else gave way.";
    EXPECT_FALSE(log.Says("its oldest gives way"));
}

// The address's own idle links give way to the player, and keep him out no more than links elsewhere do.
TEST_F(RoomCrowds, APlayerOnTheAddressOfIdleLinksIsLetIn) {
    server.RestartWith(Client::QuickRoom(BattleModeType::TeamDM));
    const IdleCrowd crowd(server.RoomPort(), {"127.0.0.1"}, 32);
    ASSERT_TRUE(WaitUntil([&] { return crowd.IsIn(32); }, 10s));

    Client::RoomGuest player(*this, server);
    int linked = 0;
    for (int attempt = 0; attempt < 11; ++attempt) linked += Links(player) ? 1 : 0;
    EXPECT_EQ(linked, 11);
    JoinAlone(player);

    // A link that greets with no user id, or with one that is nobody's, proves nothing. Being greeted back shows that
    // it was let in: the crowd links again as soon as one of its links gives way, and may have made the stranger the
    // oldest of its address before a ping would return.
    Client::RoomGuest stranger(*this, server);
    stranger.UserId = "nobody";
    stranger.Hub.Peer.Disconnect();
    bool greeted = false;
    const Subscription watch = stranger.Hub.Peer.State().Subscribe(
        [&](PeerState state) { greeted = greeted || state == PeerState::Connected; });
    stranger.Hub.Peer.Connect(fmt::format("127.0.0.1:{}", server.RoomPort()), HubProtocol::Application,
                              stranger.UserId);
    EXPECT_TRUE(StepUntil([&] { return greeted; }, 5s))
        << "A newcomer is let in, and makes one of the idle links give way.";

    // Each link that comes after it makes the oldest of the address give way, and no more than 32 are older than it.
    const IdleCrowd later(server.RoomPort(), {"127.0.0.1"}, 40);
    EXPECT_TRUE(StepUntil([&] { return greeted && stranger.Hub.Peer.State().Get() != PeerState::Connected; }, 5s))
        << "It gives way in its turn.";
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
