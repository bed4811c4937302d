// Friend requests and their answers. Every change goes to both parties; a refusal's reason is a text key.
#pragma once

#include "local_server/push/presence.h"

namespace Tavrin::Ostra::LocalServer {

class Groups;

bool AreFriends(const Account& account, int otherIndex);

class Friends {
public:
    Friends(Presence& presence, const Groups& groups) : presence(presence), groups(groups) {}

    // Tells the user how each friend stands, and each friend how the user does.
    void Introduce(const UserCall& call);
    // Repeats the requests and approvals that a client may have missed, as its channel is closed during a battle.
    void CatchUp(const UserCall& call);

    void SendRequest(const UserCall& call, const UserPairMessage& message);
    void Approve(const UserCall& call, const UserPairMessage& message);
    void Reject(const UserCall& call, const UserPairMessage& message);
    void Remove(const UserCall& call, const UserPairMessage& message);

private:
    template <class Message>
    void TellBoth(const UserPairMessage& pair, const char* event, const Message& message);

    Presence& presence;
    const Groups& groups;
};

}  // namespace Tavrin::Ostra::LocalServer
