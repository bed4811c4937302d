// The publisher's support desk.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "sdk/pelmo.h"

namespace Tavrin::Ostra::Client {

// The delegate base is private, so outside code can't pass this system off as a delegate; Init,
// being a member, can still make that conversion.
class KarvoSystem final : public IGameSystem, private sdk::IPelmoKarvoSupportDelegate {
public:
    void Init(IGameSystemLocator& locator) override;

    void OpenKarvo() { sdk::PelmoKarvoSupport::getInstance().show(); }

private:
    void onKarvoSupportDialogClosed() override;
    void onKarvoSupportError(const std::string& error) override;
    void onKarvoSupportNewTickets() override;
    // Ticket errors share the general error path, so the log doesn't tell the two apart.
    void onKarvoSupportTicketsError(const std::string& error) override { onKarvoSupportError(error); }
};

}  // namespace Tavrin::Ostra::Client
