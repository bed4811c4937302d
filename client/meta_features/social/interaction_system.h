// Connects friends and groups to the push channel, and shows what they report as short notifications.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class InteractionSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    // For every entry into the lobby, since battles close the channel. It does not wait.
    void OpenChannel();

private:
    Task<> ConnectAndListen();

    FriendsSystem* friendsSystem = nullptr;
    GroupsSystem* groupsSystem = nullptr;
    PersistentConnectionSystem* persistentConnectionSystem = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
