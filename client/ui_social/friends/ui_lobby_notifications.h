// The lobby's badges: a marker on a lobby control that shows while something waits for the player there.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

class UILobbyNotificationBase : public ui::View {
public:
    void Init(IGameSystemLocator& locator) { gameSystemLocator = &locator; }
    virtual void Deinit() {}
    void Refresh() { notificationImage.SetActive(CheckNotification()); }

protected:
    virtual bool CheckNotification() const = 0;

    IGameSystemLocator* gameSystemLocator = nullptr;

private:
    ui::Element& notificationImage = Find("notificationImage");
};

// Friend requests wait in the mail.
class UILobbyMailNotification final : public UILobbyNotificationBase {
private:
    bool CheckNotification() const override;
};

}  // namespace Tavrin::Ostra::Client
