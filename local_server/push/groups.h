// Parties of friends who go into battle together. They are kept in memory, and outlast the connections, which close
// for every battle. A refusal's reason is a text key.
#pragma once

#include <list>
#include <set>
#include <vector>

#include "local_server/push/presence.h"

namespace Tavrin::Ostra::LocalServer {

class Matchmaker;

class Groups {
public:
    Groups(Presence& presence, Matchmaker& matchmaker) : presence(presence), matchmaker(matchmaker) {}

    bool AreTogether(int oneIndex, int otherIndex) const;
    // Tells the user's group, if any, how its members stand.
    void Refresh(const UserCall& call);
    // At each registration of a client; the first since this server started also says that no group is left.
    void Greet(const UserCall& call);
    void LoseLink(const UserCall& call);

    void AddUser(const UserCall& call, const UserPairMessage& message);
    void RemoveUser(const UserCall& call, const UserPairMessage& message);
    void SetReady(const UserCall& call, const GroupReadyMessage& message);
    void Start(const UserCall& call, const GroupStartMessage& message);

private:
    struct Group {
        int Index;
        std::vector<int> Members;  // The first leads.
        std::set<int> Ready;
    };

    Group* GroupOf(int userIndex);
    Group& OwnGroup(const UserCall& call, int senderIndex);
    void Announce(const Call& call, const Group& group);

    Presence& presence;
    Matchmaker& matchmaker;
    std::list<Group> groups;
    std::set<int> greeted;
    int lastIndex = 0;
};

}  // namespace Tavrin::Ostra::LocalServer
