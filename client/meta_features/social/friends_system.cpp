/*
 * Keeps the friend list and both lists of pending requests in the meta model in step with the push
 * channel. The public calls check a request where needed and send it; the handlers registered in
 * ConnectedInit apply what the server sends back and then emit the subjects. Messages name a
 * sender and an approver, so the handlers first work out which of the two is the player and treat
 * the other as the friend. Init has to come before ConnectedInit, which needs its pointers.
 */
#include "client/meta_features/social/friends_system.h"

#include "client/core/logging/log_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/social/groups_system.h"
#include "common/meta_records/push_api.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(FriendsSystem);

namespace {

// An empty pointer means that the index is not a friend's; callers use the result as a test as
// well as for access.
std::shared_ptr<FriendModel> FindFriend(const MetaModel& model, int index) {
    return FindModel(model.Friends.Friends, &FriendModel::Index, index);
}

bool HasRequest(const ObservableList<FriendRequestModel>& requests, int index) {
    return Contains(requests, index, &FriendRequestModel::Index);
}

// Serves both new friends and updates. The index is left alone, as the model was created with it
// or found by it.
void Fill(FriendModel& model, const WireUserModel& user) {
    model.League = {user.league.contentId, WireInteger(user.league.stageIndex), WireInteger(user.league.points)};
    model.Nickname.Set(user.nickname);
    model.Rating.Set(user.rating);
    model.Level.Set(WireInteger(user.level));
    model.Online.Set(user.online);
}

}  // namespace

// Message is deduced from the handler, so the JSON body is parsed into the type which that handler
// takes. The listener captures this, so its subscription goes into disposable, to be ended by
// Deinit or the next ConnectedInit.
template <class Message>
void FriendsSystem::On(const char* messageKey, void (FriendsSystem::*handler)(const Message&)) {
    disposable += persistentConnectionSystem->Listen(
        messageKey, [this, handler](const std::string& body) { (this->*handler)(FromJson<Message>(body)); });
}

void FriendsSystem::Init(IGameSystemLocator& locator) {
    metaModel = &locator.GetSystem<MetaModel>();
    persistentConnectionSystem = &locator.GetSystem<PersistentConnectionSystem>();
    groupsSystem = &locator.GetSystem<GroupsSystem>();
}

void FriendsSystem::ConnectedInit() {
    // A second call replaces the earlier subscriptions. Without this, one message would run its
    // handler twice.
    disposable.Clear();
    On(ApiSendFriendRequest, &FriendsSystem::SendFriendRequestHandler);
    On(ApiRejectFriendRequest, &FriendsSystem::RejectFriendRequestHandler);
    On(ApiApproveFriendRequest, &FriendsSystem::ApproveFriendRequestHandler);
    On(ApiRemoveFriendRequest, &FriendsSystem::RemoveFriendRequestHandler);
    On(ApiFriendRequestError, &FriendsSystem::FriendRequestErrorHandler);
    // The listeners are not set up again after a reconnect; the player's index is sent again.
    disposable += persistentConnectionSystem->Listen(PersistentConnectionSystem::ReconnectEventKey,
                                                     [this](const std::string&) { RegisterIndex(); });
    On(ApiFriendUpdate, &FriendsSystem::ApiFriendUpdateHandler);
    // Comes last, so that anything the server sends in reply finds the listeners in place.
    RegisterIndex();
}

// The first rule that matches sets the key: the player's own index, then a request pending in
// either direction, then an existing friend. The text is cleared at the start because the result
// is read from whether it is still empty, and a caller may pass in a used string.
bool FriendsSystem::CanSendFriendRequest(int approverIndex, std::string& errorMessage) const {
    const FriendsModel& friends = metaModel->Friends;
    errorMessage.clear();
    if (approverIndex == metaModel->Index) {
        errorMessage = "item_friend_error_same";
    } else if (HasRequest(friends.OutgoingFriendRequests, approverIndex) ||
               HasRequest(friends.IncomingFriendsRequests, approverIndex)) {
        errorMessage = "item_friend_error_double";
    } else if (FindFriend(*metaModel, approverIndex)) {
        errorMessage = "item_friend_error_already_friends";
    }
    return errorMessage.empty();
}

bool FriendsSystem::CanRemoveFriendRequest(int approverIndex, std::string& errorCode) const {
    errorCode.clear();
    // A friend who shares the player's current group can't be removed until one of them has left
    // it. This is tested first, so it is the reason given whenever it applies.
    if (groupsSystem->Group.IsInited.Get() && groupsSystem->Group.GetUserByIndex(approverIndex)) {
        errorCode = "item_friend_error_still_in_group";
    } else if (!FindFriend(*metaModel, approverIndex)) {
        errorCode = "item_friend_error_not_found";
    }
    return errorCode.empty();
}

// A refusal is logged and nothing is sent, nor is ErrorHappened emitted. A screen that wants to
// show the reason has to call CanSendFriendRequest itself.
void FriendsSystem::SendFriendRequest(int approverIndex) {
    if (std::string reason; !CanSendFriendRequest(approverIndex, reason)) {
        return LogSystem::Instance().LogError("[FriendsSystem] Unable to send friend request. Reason: " + reason);
    }
    persistentConnectionSystem->Send(ApiSendFriendRequest,
                                     ToJsonValue(UserPairMessage{metaModel->Index, approverIndex}));
}

void FriendsSystem::RemoveFriendRequest(int approverIndex) {
    if (std::string reason; !CanRemoveFriendRequest(approverIndex, reason)) {
        return LogSystem::Instance().LogError("[FriendsSystem] Unable to remove friend. Reason: " + reason);
    }
    persistentConnectionSystem->Send(ApiRemoveFriendRequest,
                                     ToJsonValue(UserPairMessage{metaModel->Index, approverIndex}));
}

// Here the sender is the one who made the request and the approver the one who answers it, so the
// caller passes both, unlike in SendFriendRequest, where the player is the sender. No local check
// is made.
void FriendsSystem::ApproveFriendRequest(int senderIndex, int approverIndex) {
    persistentConnectionSystem->Send(ApiApproveFriendRequest, ToJsonValue(UserPairMessage{senderIndex, approverIndex}));
}

void FriendsSystem::RejectFriendRequest(int senderIndex, int approverIndex) {
    persistentConnectionSystem->Send(ApiRejectFriendRequest, ToJsonValue(UserPairMessage{senderIndex, approverIndex}));
}

void FriendsSystem::RegisterIndex() {
    persistentConnectionSystem->Send(FriendsApiRegisterIndex, ToJsonValue(RegisterIndexMessage{metaModel->Index}));
}

void FriendsSystem::SendFriendRequestHandler(const SendFriendRequestUpdate& update) {
    const int senderIndex = WireInteger(update.senderWireModel.index);
    const int approverIndex = WireInteger(update.approverWireModel.index);
    // Both parties get this message, and each files the other one. With sender 7 and approver 9,
    // player 7 adds 9 to the outgoing list, while player 9 adds 7 to the incoming list.
    const bool outgoing = senderIndex == metaModel->Index;
    const WireUserModel& other = outgoing ? update.approverWireModel : update.senderWireModel;
    auto& requests = outgoing ? metaModel->Friends.OutgoingFriendRequests : metaModel->Friends.IncomingFriendsRequests;
    // A repeated message adds no second entry and raises no second notification.
    if (HasRequest(requests, WireInteger(other.index))) return;

    LogSystem::Instance().Log(fmt::format(
        "[FriendsSystem] Pending lists are updated. Sender index {}, approver index {}.", senderIndex, approverIndex));
    requests.Add({WireInteger(other.index), update.time, other.nickname});
    // Emitted after the request has been added, so subscribers already find it in the list.
    if (approverIndex == metaModel->Index) NewIncomingRequestReceived.Emit();
    if (outgoing) NewOutgoingRequestReceived.Emit();
}

void FriendsSystem::RejectFriendRequestHandler(const RejectFriendRequestUpdate& update) {
    CleanPendingLists(WireInteger(update.senderIndex), WireInteger(update.approverIndex));
}

void FriendsSystem::ApproveFriendRequestHandler(const ApproveFriendRequestUpdate& update) {
    const int senderIndex = WireInteger(update.senderWireModel.index);
    const WireUserModel& other = senderIndex == metaModel->Index ? update.approverWireModel : update.senderWireModel;
    const auto newFriend = std::make_shared<FriendModel>(WireInteger(other.index));
    // The model is filled before it joins the list, so observers of the list don't meet a friend
    // without details.
    Fill(*newFriend, other);
    if (FindFriend(*metaModel, newFriend->Index)) return;
    metaModel->Friends.Friends.Add(newFriend);
    // The request has turned into a friendship, so it leaves the pending list on the player's
    // side.
    CleanPendingLists(senderIndex, WireInteger(update.approverWireModel.index));
    LogSystem::Instance().Log(fmt::format("[FriendsSystem] New friend is added. Friend index: {}.", newFriend->Index));
}

void FriendsSystem::RemoveFriendRequestHandler(const RemoveFriendRequestUpdate& update) {
    const int senderIndex = WireInteger(update.senderIndex);
    // Either party may have ended the friendship, so the friend to drop is whichever index is not
    // the player's.
    const int other = senderIndex == metaModel->Index ? WireInteger(update.approverIndex) : senderIndex;
    if (metaModel->Friends.Friends.Remove(FindFriend(*metaModel, other))) {
        LogSystem::Instance().Log(fmt::format("[FriendsSystem] Friend is remove. Friend index: {}.", other));
    } else {
        LogSystem::Instance().LogError(
            fmt::format("[FriendsSystem] Unable to remove friend with index: {}. Friend not found.", other));
    }
}

void FriendsSystem::FriendRequestErrorHandler(const FriendError& error) {
    LogSystem::Instance().LogError(
        fmt::format("[FriendsSystem] Error while operating with friends. Reason: {}.", error.message));
    // Passes on the whole error; InteractionSystem uses its message as the text key of a
    // notification.
    ErrorHappened.Emit(error);
}

void FriendsSystem::ApiFriendUpdateHandler(const WireUserModel& user) {
    // Changes the existing model in place, so whoever holds it sees the new values and the list
    // itself stays as it is.
    if (const auto model = FindFriend(*metaModel, WireInteger(user.index))) Fill(*model, user);
    Updated.Emit();
}

// Removes the request from the list on the player's side. For sender 7 and approver 9, player 7
// drops 9 from the outgoing list and player 9 drops 7 from the incoming one. Approval and
// rejection both end here.
void FriendsSystem::CleanPendingLists(int senderIndex, int approverIndex) {
    const bool outgoing = senderIndex == metaModel->Index;
    const int other = outgoing ? approverIndex : senderIndex;
    auto& requests = outgoing ? metaModel->Friends.OutgoingFriendRequests : metaModel->Friends.IncomingFriendsRequests;
    requests.RemoveFirst([other](const FriendRequestModel& request) { return request.Index == other; });
    LogSystem::Instance().Log(fmt::format(
        "[FriendsSystem] Pending lists are cleaned. Sender index {}, approver index {}.", senderIndex, approverIndex));
}

}  // namespace Tavrin::Ostra::Client
