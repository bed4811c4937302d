/*
 * Builds the connection over TLS, keeping that template's instantiation in this source alone.
 */
#include "engine/net/web_socket_connection.h"

namespace engine::web_socket {

std::unique_ptr<WebSocket> ConnectSecurely(const Url& server, std::string target) {
    return std::make_unique<Connection<SecureStream>>(server, std::move(target));
}

}  // namespace engine::web_socket
