#include "local_server/server.h"

#include <fmt/format.h>

#include "local_server/push/push_service.h"

namespace Tavrin::Ostra::LocalServer {

Server::Server(const Catalog& catalog, const ServerClock& clock, const ServerOptions& options)
    : meta(catalog, clock, options.Database, options.Seed),
      push(std::make_unique<PushService>(meta, clock)),
      http(options.Port) {
    meta.Announce(
        [this](Announcement& announcement) { announcement.MetaAddress = announcement.GameAddress = Address(); });
    http.Start([this, intercept = options.Interceptor](
                   const HttpRequest& request) { return intercept ? intercept(request, meta) : meta.Answer(request); },
               *push);
}

Server::~Server() = default;

std::string Server::Address() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

void Server::UseRoomHost(RoomHost& host, const std::string& address) {
    push->SetRoomHost(&host);
    meta.Announce([&](Announcement& announcement) { announcement.GameAddress = address; });
}

}  // namespace Tavrin::Ostra::LocalServer
