// The queue of players looking for a battle. A full queue gets a room; who waits too long is sent to fight bots.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "local_server/push/presence.h"
#include "local_server/push/room_host.h"

namespace Tavrin::Ostra::LocalServer {

class Matchmaker {
public:
    explicit Matchmaker(Presence& presence) : presence(presence) {}

    // From any thread. Without a host every match is an offline one.
    void SetRoomHost(RoomHost* host) { roomHost = host; }

    void Enter(const UserCall& call);
    void Leave(const UserCall& call);

    bool IsOverdue(std::int64_t now) const { return !queue.empty() && now >= queue.front().Deadline; }
    // Sends everyone in the queue into battle.
    void Dispatch(const Call& call);

    // Draws a location and a mode, and opens a room there if there is company and a host.
    MatchFoundData MakeMatch(const Call& call, const std::vector<int>& userIndexes, bool isGroup) const;

private:
    struct Searcher {
        int UserIndex;
        std::int64_t Deadline;
    };

    void AnnounceCount();

    Presence& presence;
    std::atomic<RoomHost*> roomHost = nullptr;
    std::vector<Searcher> queue;
};

}  // namespace Tavrin::Ostra::LocalServer
