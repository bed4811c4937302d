/*
 * Checks and carries out friend requests, and keeps the two accounts concerned in step: a request
 * stands in the sender's outgoing and the approver's incoming list, a friendship in both friends
 * lists. Every action first makes sure that the caller is a party the message names, then changes
 * both models and posts one event to both players through Presence. Nothing is sent from here; the
 * posts wait for the flush that follows the transaction.
 */
#include "local_server/push/friends.h"

#include "local_server/push/groups.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr char NotFound[] = "item_friend_error_not_found";
// Of either kind for one account: all of them are sent to it at every connection.
constexpr std::size_t MaxRequests = 50;

Account& Find(const Call& call, int index) {
    Account* account = call.Accounts.FindByIndex(index);
    Require(account != nullptr, NotFound);
    return *account;
}

template <class Entry>
bool Lists(const std::vector<Entry>& entries, int index) {
    return FindBy(entries, index, &Entry::index) != nullptr;
}

template <class Entry>
bool Strike(std::vector<Entry>& entries, int index) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.index == index; }) > 0;
}

// The incoming entry decides whether the request exists: without it the call is refused before
// anything changes. The outgoing twin is then struck without a check.
void CloseRequest(const Call& call, const UserPairMessage& pair) {
    Require(Strike(Find(call, pair.approverIndex).model.incomingFriendRequests, pair.senderIndex), NotFound);
    Strike(Find(call, pair.senderIndex).model.outgoingFriendRequests, pair.approverIndex);
}

}  // namespace

// One side's list is enough to ask, as Approve and Remove change both.
bool AreFriends(const Account& account, int otherIndex) {
    return Lists(account.model.friends, otherIndex);
}

template <class Message>
void Friends::TellBoth(const UserPairMessage& pair, const char* event, const Message& message) {
    presence.Post(pair.senderIndex, event, message);
    presence.Post(pair.approverIndex, event, message);
}

void Friends::Introduce(const UserCall& call) {
    for (const auto& [index] : call.Model.friends) {
        presence.Post(call.Model.index, "friend_update", presence.Describe(Find(call, index)));
        presence.Post(index, "friend_update", presence.Describe(call.User));
    }
}

void Friends::CatchUp(const UserCall& call) {
    const WireUserModel user = presence.Describe(call.User);
    for (const auto& request : call.Model.incomingFriendRequests) {
        presence.Post(call.Model.index, "sendFriendRequest",
                      SendFriendRequestUpdate{request.time, presence.Describe(Find(call, request.index)), user});
    }
    // The friends list does not keep who asked whom, so the user stands in the sender's place for
    // every friend here.
    for (const auto& [index] : call.Model.friends) {
        presence.Post(call.Model.index, "approveFriendRequest",
                      ApproveFriendRequestUpdate{user, presence.Describe(Find(call, index))});
    }
}

void Friends::SendRequest(const UserCall& call, const UserPairMessage& message) {
    MetaModelResponse& sender = call.Model;
    const int asked = message.approverIndex;
    Require(message.senderIndex == sender.index, NotFound);
    Require(asked != sender.index, "item_friend_error_same");
    // A request pending in either direction blocks a new one, so two players do not end up with
    // crossed requests.
    Require(!Lists(sender.outgoingFriendRequests, asked) && !Lists(sender.incomingFriendRequests, asked),
            "item_friend_error_double");
    Require(!AreFriends(call.User, asked), "item_friend_error_already_friends");

    Account& approver = Find(call, asked);
    // With 49 entries the 50th still goes in; at 50 on either side the request is refused before
    // either list grows.
    Require(sender.outgoingFriendRequests.size() < MaxRequests &&
                approver.model.incomingFriendRequests.size() < MaxRequests,
            "item_friend_error_too_many");
    sender.outgoingFriendRequests.push_back({asked, call.Now, approver.model.nickname});
    approver.model.incomingFriendRequests.push_back({sender.index, call.Now, sender.nickname});
    TellBoth(message, "sendFriendRequest",
             SendFriendRequestUpdate{call.Now, presence.Describe(call.User), presence.Describe(approver)});
}

void Friends::Approve(const UserCall& call, const UserPairMessage& message) {
    Require(message.approverIndex == call.Model.index, NotFound);
    // Refuses when no request is pending, so repeating an approval cannot list a friend twice.
    CloseRequest(call, message);
    Account& sender = Find(call, message.senderIndex);
    sender.model.friends.push_back({message.approverIndex});
    call.Model.friends.push_back({message.senderIndex});
    TellBoth(message, "approveFriendRequest",
             ApproveFriendRequestUpdate{presence.Describe(sender), presence.Describe(call.User)});
}

// Its sender may also withdraw a request.
void Friends::Reject(const UserCall& call, const UserPairMessage& message) {
    Require(message.approverIndex == call.Model.index || message.senderIndex == call.Model.index, NotFound);
    CloseRequest(call, message);
    TellBoth(message, "rejectFriendRequest", message);
}

void Friends::Remove(const UserCall& call, const UserPairMessage& message) {
    // The sender here is whoever ends the friendship, not who once asked for it. The entry is
    // struck before the group check, so a refusal there counts on the transaction to put it back.
    Require(message.senderIndex == call.Model.index && Strike(call.Model.friends, message.approverIndex), NotFound);
    Require(!groups.AreTogether(message.senderIndex, message.approverIndex), "item_friend_error_still_in_group");
    Strike(Find(call, message.approverIndex).model.friends, message.senderIndex);
    TellBoth(message, "removeFriendRequest", message);
}

}  // namespace Tavrin::Ostra::LocalServer
