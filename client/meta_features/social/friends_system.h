// Friends and friend requests over the push channel. Sending changes no list: the lists change when the server's
// message comes back, to both parties.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/push_records.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class FriendsSystem final : public IGameSystem {
public:
    Subject<> NewIncomingRequestReceived;
    Subject<> NewOutgoingRequestReceived;
    // The server has sent fresh details of a friend.
    Subject<> Updated;
    Subject<FriendError> ErrorHappened;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }
    // Starts listening, once the channel is open.
    void ConnectedInit();

    // A refusal sets the text key that tells the player why.
    bool CanSendFriendRequest(int approverIndex, std::string& errorMessage) const;
    bool CanRemoveFriendRequest(int approverIndex, std::string& errorCode) const;

    void SendFriendRequest(int approverIndex);
    void RemoveFriendRequest(int approverIndex);
    void ApproveFriendRequest(int senderIndex, int approverIndex);
    void RejectFriendRequest(int senderIndex, int approverIndex);

private:
    template <class Message>
    void On(const char* messageKey, void (FriendsSystem::*handler)(const Message&));

    void RegisterIndex();
    void SendFriendRequestHandler(const SendFriendRequestUpdate& update);
    void RejectFriendRequestHandler(const RejectFriendRequestUpdate& update);
    void ApproveFriendRequestHandler(const ApproveFriendRequestUpdate& update);
    void RemoveFriendRequestHandler(const RemoveFriendRequestUpdate& update);
    void FriendRequestErrorHandler(const FriendError& error);
    void ApiFriendUpdateHandler(const WireUserModel& user);
    void CleanPendingLists(int senderIndex, int approverIndex);

    MetaModel* metaModel = nullptr;
    PersistentConnectionSystem* persistentConnectionSystem = nullptr;
    GroupsSystem* groupsSystem = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
