/*
 * Shows friend and group events as notifications and opens the push channel for both systems. Init
 * subscribes to their subjects, and OpenChannel then connects and lets them start listening. Init
 * has to come first, so that early messages already have a subscriber.
 */
#include "client/meta_features/social/interaction_system.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(InteractionSystem);

namespace {

// The key is a text key, also when it is the message of an error, and is translated before it is
// shown.
void Notify(const std::string& key, bool isError) {
    UISystem::Instance().ShowNotification(Localize(key), isError);
}

}  // namespace

void InteractionSystem::Init(IGameSystemLocator& locator) {
    friendsSystem = &locator.GetSystem<FriendsSystem>();
    groupsSystem = &locator.GetSystem<GroupsSystem>();
    persistentConnectionSystem = &locator.GetSystem<PersistentConnectionSystem>();
    disposable += friendsSystem->ErrorHappened.Subscribe([](const FriendError& error) { Notify(error.message, true); });
    disposable += groupsSystem->ErrorHappened.Subscribe([](const GroupError& error) { Notify(error.message, true); });
    disposable += friendsSystem->NewIncomingRequestReceived.Subscribe(
        [] { Notify("item_friend_request_notification_incoming", false); });
    disposable +=
        friendsSystem->NewOutgoingRequestReceived.Subscribe([] { Notify("item_friend_request_notification", false); });
}

void InteractionSystem::OpenChannel() {
    // The running task is kept in disposable with the subscriptions, so it is held while it waits
    // for the connection.
    disposable += ConnectAndListen();
}

Task<> InteractionSystem::ConnectAndListen() {
    co_await persistentConnectionSystem->Connect();
    // The groups' listeners go in before the friends' ConnectedInit, which sends the player's
    // index at once; a group message that follows then finds its handler.
    groupsSystem->ConnectedInit();
    friendsSystem->ConnectedInit();
}

}  // namespace Tavrin::Ostra::Client
