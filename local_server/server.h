// The master, the meta server and the push channel on one port and the rooms on another, of loopback unless told,
// serving from construction to destruction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "local_server/meta/meta_service.h"
#include "local_server/room/room_server.h"

namespace Tavrin::Ostra::LocalServer {

class PushService;

struct ServerOptions {
    std::filesystem::path Database;
    // The address that the servers listen on and that the master gives the clients.
    std::string Host = "127.0.0.1";
    std::uint16_t Port = 0;  // 0 takes a free one.
    std::uint16_t RoomPort = 0;
    RoomRules Rooms;
    unsigned Seed = 0;  // Of chests and matches.
    HttpLimits Http;
    // That the store and the advert networks sign their reports with. Without it, no report is believed.
    std::string OutsideSecret;
    // Stands between the socket and the rules, so that tests can slow, cut off or refuse replies.
    std::function<HttpReply(const HttpRequest&, MetaService&)> Interceptor;
};

class Server {
public:
    Server(const Catalog& catalog, const ServerClock& clock, const ServerOptions& options);
    ~Server();

    std::uint16_t Port() const { return http.Port(); }
    // Connections in all, and players' push channels among them.
    std::pair<int, int> Capacity() const { return http.Capacity(); }
    std::string Address() const;
    MetaService& Meta() { return meta; }
    RoomServer& Rooms() { return rooms; }

private:
    const std::string host;
    MetaService meta;
    RoomServer rooms;
    std::unique_ptr<PushService> push;
    HttpServer http;  // Last, so that its thread stops first.
};

}  // namespace Tavrin::Ostra::LocalServer
