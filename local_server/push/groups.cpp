/*
 * Forms parties, tracks who in them is ready and sends them into battle through the matchmaker. A
 * player is in one group at most, since AddUser refuses an invited player who already has one, and
 * GroupOf relies on that when it looks for a single match. Groups are not part of the account
 * data, so the checks come before the first change to a group. Members learn the new state from
 * Announce, which posts the whole group and not just the difference.
 */
#include "local_server/push/groups.h"

#include "local_server/push/friends.h"
#include "local_server/push/matchmaker.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr std::size_t SizeLimit = 4;
constexpr char NotMember[] = "item_group_error_not_member";
constexpr char NotLeader[] = "item_group_error_leader";
constexpr char NotOnline[] = "item_group_error_not_online";

}  // namespace

bool Groups::AreTogether(int oneIndex, int otherIndex) const {
    return std::ranges::any_of(groups, [&](const Group& group) {
        return Contains(group.Members, oneIndex) && Contains(group.Members, otherIndex);
    });
}

void Groups::Refresh(const UserCall& call) {
    if (const Group* group = GroupOf(call.Model.index)) Announce(call, *group);
}

// Groups live in memory alone, so one that a player had before this server started is gone; the client tells its
// player if it had one, and ignores this otherwise.
void Groups::Greet(const UserCall& call) {
    const int index = call.Model.index;
    // The insertion runs first, so the player counts as greeted even when a group is found.
    if (!greeted.insert(index).second || GroupOf(index)) return;
    presence.Post(index, "group_removeUser", UserRemovedUpdate{"item_group_restart_body"});
}

// Readiness is consent given in the lobby, so a member whose link is lost is ready no longer.
void Groups::LoseLink(const UserCall& call) {
    // Nothing is posted here; the Refresh that follows in PushService::OnClose shows the change to
    // the others.
    if (Group* group = GroupOf(call.Model.index)) group->Ready.erase(call.Model.index);
}

void Groups::AddUser(const UserCall& call, const UserPairMessage& message) {
    const int own = call.Model.index;
    const int invited = message.approverIndex;
    Group* group = GroupOf(own);
    Require(message.senderIndex == own && (!group || group->Members.front() == own), NotLeader);
    // Inviting oneself is allowed while in no group, and founds a party of one.
    Require(invited == own || AreFriends(call.User, invited), "item_friend_error_not_found");
    Require(presence.IsOnline(invited), NotOnline);
    Require(!GroupOf(invited), "item_group_error_in_group");
    Require(!group || group->Members.size() < SizeLimit, "item_group_error_full");

    // The founder goes in first and so leads. With no group yet, player 7 inviting 9 gives {7, 9};
    // group indexes count up from 1.
    if (!group) group = &groups.emplace_back(++lastIndex, std::vector{own});
    if (invited != own) group->Members.push_back(invited);
    Announce(call, *group);
}

// The leader removes anyone, a member only themselves. A group left with one member breaks up.
void Groups::RemoveUser(const UserCall& call, const UserPairMessage& message) {
    Group& group = OwnGroup(call, message.senderIndex);
    const int leaving = message.approverIndex;
    Require(leaving == message.senderIndex || group.Members.front() == message.senderIndex, NotLeader);
    Require(std::erase(group.Members, leaving) > 0, NotMember);
    group.Ready.erase(leaving);
    // The one leaving is out of Members by now and Announce would miss them, so they get a message
    // of their own.
    presence.Post(leaving, "group_removeUser",
                  UserRemovedUpdate{leaving == message.senderIndex ? "item_group_leave_body" : "item_group_kick_body"});
    // When the leader of {7, 9, 5} leaves, 9 moves to the front and leads from here on.
    if (group.Members.size() > 1) return Announce(call, group);

    // The one who is left either removed the last other member or saw the others go.
    for (const int last : group.Members) {
        // If 7 removes 9 from {7, 9}, 7 is the sender and gets the removed-last text; if 9 leaves,
        // 7 gets the disband text. Leaving a party of one leaves nobody to tell.
        presence.Post(last, "group_removeUser",
                      UserRemovedUpdate{last == message.senderIndex ? "item_group_removed_last_body"
                                                                    : "item_group_disband_body"});
    }
    // The index is copied because the group is destroyed during the removal, while the predicate
    // may still run for later entries.
    groups.remove_if([index = group.Index](const Group& each) { return each.Index == index; });
}

void Groups::SetReady(const UserCall& call, const GroupReadyMessage& message) {
    Group& group = OwnGroup(call, message.senderIndex);
    group.Ready.erase(message.senderIndex);
    if (message.ready) group.Ready.insert(message.senderIndex);
    Announce(call, group);
}

void Groups::Start(const UserCall& call, const GroupStartMessage& message) {
    Group& group = OwnGroup(call, message.senderIndex);
    Require(group.Members.front() == message.senderIndex, NotLeader);
    Require(group.Members.size() > 1, "item_group_error_not_enough_users");
    for (const int member : group.Members) Require(presence.IsOnline(member), NotOnline);
    for (const int member : group.Members)
        Require(member == message.senderIndex || group.Ready.contains(member), "item_group_error_not_ready");

    const MatchFoundData match = matchmaker.MatchGroup(call, group.Members);
    // Readiness holds for one battle; the next start needs everybody but the leader to be ready
    // again.
    group.Ready.clear();
    Announce(call, group);
    for (const int member : group.Members) presence.Post(member, "group_start", match);
}

Groups::Group* Groups::GroupOf(int userIndex) {
    return FindBy(groups, true, [&](const Group& group) { return Contains(group.Members, userIndex); });
}

Groups::Group& Groups::OwnGroup(const UserCall& call, int senderIndex) {
    Group* group = GroupOf(call.Model.index);
    Require(group && senderIndex == call.Model.index, NotMember);
    return *group;
}

void Groups::Announce(const Call& call, const Group& group) {
    GroupUpdate update{static_cast<float>(group.Index), static_cast<float>(group.Members.front()), {}};
    for (const int member : group.Members) {
        const WireUserModel user = presence.Describe(*call.Accounts.FindByIndex(member));
        update.users.push_back(
            {user.index, user.nickname, user.rating, user.level, user.online, group.Ready.contains(member)});
    }
    for (const int member : group.Members) presence.Post(member, "group_update", update);
}

}  // namespace Tavrin::Ostra::LocalServer
