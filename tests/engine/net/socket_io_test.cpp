/*
 * Checks the packet format on plain strings, then drives the client against a Python server
 * running as a child process. The server writes its port to a file, the client connects to it, and
 * subscriptions turn everything the client reports into strings in heard. Tests send named events
 * that make the server echo, cut or dismiss, and compare what was heard, in order. StartServer
 * must come first, since it creates both the server and the client.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/socket_io_client.h"
#include "tests/support/engine/loop_test.h"

namespace engine {

namespace {

using Kind = SocketIOPacket::Kind;

TEST(SocketIOPacketTest, ReadsAndWritesFrames) {
    // Each pair is checked in both directions, so a frame here must be written exactly as Encode
    // writes it, without optional spaces. TextEvent carries its JSON as a quoted string, not as an
    // object.
    const std::pair<const char*, SocketIOPacket> cases[] = {
        {"2", {Kind::Ping}},
        {"40", {Kind::Connect}},
        {R"(40{"token":"t"})", {Kind::Connect, "", R"({"token":"t"})"}},
        {R"(42["bare"])", {Kind::Event, "bare"}},
        {R"(42["counter",{"counter":2.5}])", {Kind::Event, "counter", R"({"counter":2.5})"}},
        {R"(42["registerIndex","{\"index\":7}"])", SocketIOPacket::TextEvent("registerIndex", R"({"index":7})")}};
    for (const auto& [frame, packet] : cases) {
        EXPECT_EQ(SocketIOPacket::Decode(frame), packet) << frame;
        EXPECT_EQ(packet.Encode(), frame);
    }
}

TEST(SocketIOPacketTest, RefusesMalformedFrames) {
    // Well-formed JSON, since the extra bracket closes the outer array. It must be refused for its
    // depth alone, without using up the stack.
    const std::string deep = R"(42["x",)" + std::string(50000, '[') + std::string(50001, ']');
    for (const std::string& frame : std::vector<std::string>{"", "4", "9", "42", "42[]", "42[1]", "42{}", R"(42["a")",
                                                             "40/admin,", R"(451-["a"])", deep}) {
        EXPECT_FALSE(SocketIOPacket::Decode(frame)) << frame.substr(0, 20);
    }
    // A valid JSON number, but far beyond what a duration can hold.
    EXPECT_FALSE(SocketIOHandshake::FromJson(R"({"sid":"a","pingInterval":1e300,"pingTimeout":1})"));
}

class SocketIOClientTest : public LoopTest {
protected:
    ~SocketIOClientTest() override {
        // The client goes before its server does. pclose closes the server's input, which ends it,
        // and waits for its exit; only then is the folder with its files removed.
        client.reset();
        if (server) pclose(server);
        std::filesystem::remove_all(folder);
    }

    // The server lives for as long as its input is open.
    void StartServer(const std::string& scheme, const std::string& arguments = "") {
        const auto script =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tests/engine/net/socket_io_server.py";
        const auto portFile = folder / "port";
        server =
            popen(fmt::format("/usr/bin/python3 '{}' {} > '{}'", script.string(), arguments, portFile.string()).c_str(),
                  "we");
        int port = 0;
        // The file stays empty until the server has written its port, so reading it is repeated
        // until a number comes out.
        ASSERT_TRUE(Eventually([&] { return static_cast<bool>(std::ifstream(portFile) >> port); }));
        client.emplace(Url{scheme, "localhost", port, "/socket.io/"});
        subscriptions +=
            client->Connected.Subscribe([this](bool again) { heard.emplace_back(again ? "again" : "connected"); });
        subscriptions += client->Failed.Subscribe([this] { heard.emplace_back("failed"); });
        subscriptions += client->Received.Subscribe(
            [this](const SocketIOPacket& event) { heard.push_back(event.Name + event.Data); });
    }

    bool Eventually(const std::function<bool()>& condition) {
        const auto paced = [&] {
            // The server is another process and needs real time to answer, which stepping the loop
            // alone would not give it.
            std::this_thread::sleep_for(2ms);
            return condition();
        };
        return StepUntil(paced, 600s);
    }

    // What has been heard, once it is that much.
    std::vector<std::string> Hear(std::size_t count) {
        EXPECT_TRUE(Eventually([&] { return heard.size() >= count; }));
        // Hands over everything heard so far and empties the list, so each call sees only what is
        // new.
        return std::exchange(heard, {});
    }

    void Send(const std::string& name, const std::string& text = "") {
        client->Send(SocketIOPacket::TextEvent(name, text));
    }

    static std::filesystem::path MakeFolder() {
        std::string path = testing::TempDir() + "socket_io_XXXXXX";
        return mkdtemp(path.data());
    }

    static constexpr char GoodToken[] = R"({"token":"good"})";
    std::filesystem::path folder = MakeFolder();
    FILE* server = nullptr;
    std::optional<SocketIOClient> client;
    std::vector<std::string> heard;
    DisposableGroup subscriptions;
};

using testing::ElementsAre;

TEST_F(SocketIOClientTest, TalksKeepsTheHeartbeatAndComesBackAfterACut) {
    StartServer("http");
    // Sent before the client is opened: the event has to be held and delivered once connected.
    Send("echo", "held");
    client->Open(GoodToken);
    EXPECT_THAT(Hear(2), ElementsAre("connected", R"(echoed{"text":"held"})"));

    Send("count_beats");
    EXPECT_THAT(Hear(1), ElementsAre("beaten"));

    Send("cut");
    EXPECT_THAT(Hear(1), ElementsAre("failed"));
    // Sent while the connection is down. It must arrive after the client has come back by itself,
    // which is heard as "again".
    Send("echo", "Привет");
    EXPECT_THAT(Hear(2), ElementsAre("again", R"(echoed{"text":"Привет"})"));
}

TEST_F(SocketIOClientTest, StaysAwayWhenRefusedOrDismissed) {
    StartServer("http");
    client->Open(R"({"token":"bad"})");
    EXPECT_THAT(Hear(1), ElementsAre("failed"));

    client->Open(GoodToken);
    Send("dismiss");
    EXPECT_THAT(Hear(2), ElementsAre("connected", "failed"));
    // Time enough for a client that wrongly kept trying to come back.
    StepFor(10s);
    EXPECT_FALSE(client->IsOpen());
}

TEST_F(SocketIOClientTest, UsesTlsAndTrustsOnlyKnownCertificates) {
    const std::string certificate = (folder / "localhost.pem").string();
    // Key and certificate go into the same file, which serves the server as its identity and later
    // the client as the certificate to trust.
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "
                                      "/CN=localhost -keyout '{0}' -out '{0}' 2>/dev/null",
                                      certificate)
                              .c_str()),
              0);
    StartServer("https", certificate);
    client->Open(GoodToken);
    Step();
    EXPECT_FALSE(client->IsOpen());

    // OpenSSL takes its trusted certificates from this variable. Open is not called again, and the
    // event sent now must still arrive.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    Send("echo", "secret");
    EXPECT_THAT(Hear(2), ElementsAre("connected", R"(echoed{"text":"secret"})"));
    unsetenv("SSL_CERT_FILE");
}

}  // namespace

}  // namespace engine
