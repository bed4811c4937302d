// The queue of players looking for a battle. A running battle with a free place takes a searcher at once, a group
// that starts takes the queue as its rivals, and a full queue gets a room of its own; who waits too long is sent to
// fight bots.
#pragma once

#include <cstdint>
#include <vector>

#include "local_server/push/presence.h"
#include "local_server/push/room_host.h"

namespace Tavrin::Ostra::LocalServer {

class Matchmaker {
public:
    Matchmaker(Presence& presence, RoomHost& roomHost) : presence(presence), roomHost(roomHost) {}

    void Enter(const UserCall& call);
    void Leave(const UserCall& call);

    bool IsOverdue(std::int64_t now) const { return !queue.empty() && now >= queue.front().Deadline; }
    // Sends everyone in the queue into battle.
    void Dispatch(const Call& call);

    // The group's room: those in the queue, as many as a side holds, are taken from it to fight the group.
    MatchFoundData MatchGroup(const Call& call, const std::vector<int>& members);

private:
    struct Searcher {
        int UserIndex;
        std::int64_t Deadline;
    };

    // Draws a location, and opens a room there if there is company.
    MatchFoundData MakeMatch(const Call& call, RoomOrder order) const;
    void AnnounceCount();

    Presence& presence;
    RoomHost& roomHost;
    std::vector<Searcher> queue;
};

}  // namespace Tavrin::Ostra::LocalServer
