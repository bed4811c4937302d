// Hosts online battles on a UDP port, of loopback unless told, on a thread of its own, from construction to
// destruction.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/peer_server.h"
#include "local_server/push/room_host.h"
#include "local_server/room/room_rules.h"

namespace Tavrin::Ostra::LocalServer {

class Catalog;
class MetaService;
class RoomService;

class RoomServer final : public RoomHost {
public:
    RoomServer(const Catalog& catalog, MetaService& meta, RoomRules rules, std::uint16_t port,
               const std::string& listenAddress = "127.0.0.1");

    std::uint16_t Port() const { return port; }

    MatchFoundData OpenRoom(const RoomOrder& order) override;
    bool CanOpenRoom() override;
    std::optional<MatchFoundData> ReserveVacancy(int userIndex) override;
    std::optional<MatchFoundData> PendingMatch(int userIndex) override;

private:
    void Run(const std::stop_token& stop, MetaService& meta);
    void ExchangeWithMatchmaker(RoomService& service);

    const Catalog& catalog;
    const RoomRules rules;
    PeerServer server;
    const std::uint16_t port;

    // Guards what the matchmaker touches, and is never held while the meta service is called.
    std::mutex mutex;
    std::vector<std::function<void(RoomService&)>> errands;
    std::vector<MatchFoundData> vacancies;
    std::map<int, MatchFoundData> pending;
    std::size_t liveRooms = 0;
    std::size_t roomsOpened = 0;

    std::jthread thread;
};

}  // namespace Tavrin::Ostra::LocalServer
