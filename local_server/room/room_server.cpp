/*
 * Runs the rooms on one thread and lets the matchmaker call in from others. Calls that change
 * rooms are queued as errands, and questions are answered from copies of the rooms' state, both
 * under one mutex. Each turn of the loop reads the links, runs the errands, refreshes the copies,
 * answers the arrivals and then updates the rooms.
 */
#include "local_server/room/room_server.h"

#include "local_server/accounts/secrets.h"
#include "local_server/room/room_service.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr auto ServicePeriod = 10ms;
// Ten players each, and more than this machine's links could carry.
constexpr std::size_t MaxLiveRooms = 64;

}  // namespace

// The thread is the last member, so it starts when all it uses is built, and it is stopped and
// joined before any of that is destroyed.
RoomServer::RoomServer(const Catalog& catalog, MetaService& meta, RoomRules rules, std::uint16_t port,
                       const std::string& listenAddress)
    : catalog(catalog),
      rules(std::move(rules)),
      server(port, HubProtocol::Application, this->rules.Links, listenAddress),
      port(server.Port()),
      thread([this, &meta](const std::stop_token& stop) { Run(stop, meta); }) {}

MatchFoundData RoomServer::OpenRoom(const RoomOrder& order) {
    const std::scoped_lock lock(mutex);
    // With the three default modes, calls take TeamDM, CTP, SoloDM and then TeamDM again. The list
    // must not be empty, as its size is the divisor.
    BattleModeType type = rules.Modes.at(roomsOpened++ % rules.Modes.size());
    // Every man for himself would set a group against itself although it has others to fight.
    if (type == BattleModeType::SoloDM && order.IsGroup() && order.HasRivals()) {
        const auto teams =
            std::ranges::find_if(rules.Modes, [](BattleModeType each) { return each != BattleModeType::SoloDM; });
        if (teams != rules.Modes.end()) type = *teams;
    }
    const auto* mode = catalog.Get<BattleModeContentDataCollection>().GetByType(type);
    Expect(mode != nullptr, "The content has no such mode.");

    MatchFoundData match{.roomId = NewId(), .locationId = order.LocationId, .modeId = mode->_id};
    // Captured by value, because the errand runs after this call has returned.
    errands.emplace_back([match, order](RoomService& service) { service.Open(match, order); });
    // Entered at once, so that PendingMatch and CanOpenRoom count the room before its errand has
    // run: with 63 live, the next question is already answered with no.
    for (const int userIndex : order.UserIndexes) pending[userIndex] = match;
    ++liveRooms;
    return match;
}

bool RoomServer::CanOpenRoom() {
    const std::scoped_lock lock(mutex);
    return liveRooms < MaxLiveRooms;
}

std::optional<MatchFoundData> RoomServer::PendingMatch(int userIndex) {
    const std::scoped_lock lock(mutex);
    const auto found = pending.find(userIndex);
    return found == pending.end() ? std::nullopt : std::optional(found->second);
}

std::optional<MatchFoundData> RoomServer::ReserveVacancy(int userIndex) {
    const std::scoped_lock lock(mutex);
    if (vacancies.empty()) return std::nullopt;
    // The room is offered again once it has counted this player.
    MatchFoundData match = std::move(vacancies.back());
    vacancies.pop_back();
    match.isRuntime = true;
    errands.emplace_back([match, userIndex](RoomService& service) { service.Invite(match.roomId, userIndex); });
    pending[userIndex] = match;
    return match;
}

void RoomServer::Run(const std::stop_token& stop, MetaService& meta) {
    RoomService service(catalog, rules, meta, server);
    while (!stop.stop_requested()) {
        // Called without the mutex, so the matchmaker is not kept waiting while links are read.
        const std::vector<PeerServer::Arrival> arrivals = server.Service(ServicePeriod);
        // Before the arrivals, among which may be the first join of a new room.
        ExchangeWithMatchmaker(service);
        for (const auto& [link, operation, gaveWay] : arrivals)
            operation ? service.Answer(link, *operation) : service.OnClosed(link, gaveWay);
        service.Update();
    }
}

void RoomServer::ExchangeWithMatchmaker(RoomService& service) {
    const std::scoped_lock lock(mutex);
    // Running the errands and replacing the copies share one lock. Otherwise an order queued in
    // between would lose its pending entry while its room was still unopened. Errands must not
    // call back into methods that take this mutex.
    for (const auto& errand : std::exchange(errands, {})) errand(service);
    vacancies = service.Vacancies();
    pending = service.Pending();
    liveRooms = service.Count();
}

}  // namespace Tavrin::Ostra::LocalServer
