/*
 * Picks the stream type by the scheme, and leaves the secure one to a function compiled in another
 * source.
 */
#include "engine/net/web_socket.h"

#include "engine/net/web_socket_connection.h"

namespace engine {

std::unique_ptr<WebSocket> WebSocket::Connect(const Url& server, std::string target) {
    using namespace web_socket;
    if (server.IsSecure()) return ConnectSecurely(server, std::move(target));
    return std::make_unique<Connection<PlainStream>>(server, std::move(target));
}

}  // namespace engine
