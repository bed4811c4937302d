// What the push channel needs of a room server in order to send players into a battle together.
#pragma once

#include <string>
#include <vector>

namespace Tavrin::Ostra::LocalServer {

struct RoomOrder {
    std::string ModeId;
    std::string LocationId;
    std::vector<int> UserIndexes;
    bool IsGroup = false;  // Friends who came together, and not strangers from the queue.
};

class RoomHost {
public:
    virtual ~RoomHost() = default;

    // Gives the room's id. Called on the push channel's thread, inside a transaction of the meta service: it must not
    // call that service, nor wait for a thread that may.
    virtual std::string OpenRoom(const RoomOrder& order) = 0;
};

}  // namespace Tavrin::Ostra::LocalServer
