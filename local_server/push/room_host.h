// What the push channel needs of a room server in order to send players into a battle together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/meta_records/push_records.h"
#include "local_server/prelude.h"

namespace Tavrin::Ostra::LocalServer {

struct RoomOrder {
    static constexpr std::size_t SideSize = 5;  // Half of a room's places.

    std::string LocationId;
    std::vector<int> UserIndexes;  // Everyone invited, the group among them.
    // Friends who came together. They fight on one side when the room holds others; alone, they face each other.
    std::vector<int> Group;

    bool IsGroup() const { return !Group.empty(); }
    bool HasRivals() const { return UserIndexes.size() > Group.size(); }
};

// Called on the push channel's thread, inside a transaction of the meta service: it must not call that service, nor
// wait for a thread that may.
class RoomHost {
public:
    virtual MatchFoundData OpenRoom(const RoomOrder& order) = 0;
    // False while as many rooms are open as the server can host.
    virtual bool CanOpenRoom() = 0;
    // A place in a battle of strangers that is under way, if there is one.
    virtual std::optional<MatchFoundData> ReserveVacancy(int userIndex) = 0;
    // The room that the player was sent to and has not yet come into, while it lasts.
    virtual std::optional<MatchFoundData> PendingMatch(int userIndex) = 0;

protected:
    ~RoomHost() = default;
};

}  // namespace Tavrin::Ostra::LocalServer
