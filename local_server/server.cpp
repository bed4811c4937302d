/*
 * Puts the meta service, the rooms, the push channel and the HTTP server together and starts
 * serving once they are linked.
 */
#include "local_server/server.h"

#include <fmt/format.h>

#include "local_server/push/push_service.h"

namespace Tavrin::Ostra::LocalServer {

Server::Server(const Catalog& catalog, const ServerClock& clock, const ServerOptions& options)
    : host(options.Host),
      meta(catalog, clock, options.Database, options.Seed, options.OutsideSecret),
      rooms(catalog, meta, options.Rooms, options.RoomPort, options.Host),
      push(std::make_unique<PushService>(meta, clock, rooms)),
      http(options.Port, options.Http, options.Host) {
    // The addresses are made when an announcement is filled in, from the ports really in use,
    // which matters when 0 was asked for.
    meta.Announce([this](Announcement& announcement) {
        announcement.MetaAddress = Address();
        announcement.GameAddress = fmt::format("udp://{}:{}", host, rooms.Port());
    });
    // Started last, as requests need everything above. The interceptor is copied, because the
    // options may not outlive the constructor.
    http.Start([this, intercept = options.Interceptor](
                   const HttpRequest& request) { return intercept ? intercept(request, meta) : meta.Answer(request); },
               *push);
}

// Defined here, where PushService is complete, as unique_ptr needs to delete it.
Server::~Server() = default;

std::string Server::Address() const {
    return fmt::format("http://{}:{}", host, Port());
}

}  // namespace Tavrin::Ostra::LocalServer
