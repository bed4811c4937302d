// Serves HTTP POST requests and WebSocket connections on a port, of loopback unless told, from one thread of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Tavrin::Ostra::LocalServer {

struct HttpRequest {
    std::string Path;
    std::string Token;
    std::string Body;
    std::string From{};  // The address of the client.
};

struct HttpReply {
    int Status = 200;
    std::string Body{};
    std::chrono::milliseconds Delay{};
    bool CutOff = false;  // Closes the connection halfway through the body.
};

// What decides whose push channel gives way when places are short.
struct PlayerStanding {
    int Account = 0;  // Its index.
    bool HasFought = false;
};

// One WebSocket connection. Use it on the server's thread only.
class TextSocket {
public:
    virtual ~TextSocket() = default;
    virtual void Send(std::string text) = 0;
    // After what was sent before.
    virtual void Close() = 0;
    // The socket is this player's now, and is kept however short the connections run. False when the server keeps as
    // many players' sockets as it may, and none of them need give way to his: the socket is then to be refused.
    virtual bool Admit(const PlayerStanding& player) = 0;
};

class TextSocketListener {
public:
    virtual ~TextSocketListener() = default;
    // The socket stays valid until OnClose, which is never called from inside another of these calls.
    virtual void OnOpen(TextSocket& socket) = 0;
    virtual void OnText(TextSocket& socket, const std::string& text) = 0;
    virtual void OnClose(TextSocket& socket) = 0;
    // Several times a second.
    virtual void OnTick() = 0;
};

// What one client may take of the server.
struct HttpLimits {
    // To send a whole request, and to send the next on a kept connection.
    std::chrono::milliseconds RequestTime{15'000};
    // Open at once from one address, the push channel's included.
    int ConnectionsPerAddress = 200;
    // Open at once in all; 0 leaves a reserve below the descriptors that the process may open. When they run short,
    // a connection of the address that holds most connections besides its players' channels gives way to the new one:
    // the one there that has waited longest for its client.
    int Connections = 0;
    // Players' push channels kept in all, and from one address while they run short; 0 in all keeps half the
    // connections for the rest, so that a newcomer is always served. `DecideChannel` says who gives way.
    int KeptPerAddress = 32;
    int Kept = 0;
    // For a new push channel to log in, before it gives way as readily as any other waiting connection.
    std::chrono::milliseconds LoginTime{5'000};
};

class HttpServer {
public:
    using RequestHandler = std::function<HttpReply(const HttpRequest&)>;

    // Port 0 takes a free one; throws when the port is in use. Connections wait until Start.
    explicit HttpServer(std::uint16_t port, HttpLimits limits = {}, const std::string& listenAddress = "127.0.0.1");
    ~HttpServer();

    std::uint16_t Port() const;
    // What it holds at once: connections in all, and players' push channels among them.
    std::pair<int, int> Capacity() const;
    void Start(RequestHandler handler, TextSocketListener& listener);

private:
    class Acceptor;
    std::unique_ptr<Acceptor> acceptor;
};

}  // namespace Tavrin::Ostra::LocalServer
