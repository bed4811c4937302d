/*
 * Shows the mail badge while incoming friend requests exist; without a locator from Init the
 * answer is no.
 */
#include "client/ui_social/friends/ui_lobby_notifications.h"

#include "client/meta_client/model/meta_model.h"

namespace Tavrin::Ostra::Client {

bool UILobbyMailNotification::CheckNotification() const {
    return gameSystemLocator && !gameSystemLocator->GetSystem<MetaModel>().Friends.IncomingFriendsRequests.IsEmpty();
}

}  // namespace Tavrin::Ostra::Client
