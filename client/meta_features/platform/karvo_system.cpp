/*
 * Connects the support desk's callbacks to the log. Init registers this object as the delegate,
 * and the callbacks change no game state.
 */
#include "client/meta_features/platform/karvo_system.h"

#include "client/core/logging/log_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(KarvoSystem);

void KarvoSystem::Init(IGameSystemLocator& /*locator*/) {
    // The support singleton calls back through this pointer, so the system must exist while
    // callbacks can arrive.
    sdk::PelmoKarvoSupport::getInstance().Delegate = this;
    LogSystem::Instance().Log("KarvoSystem: init.");
}

void KarvoSystem::onKarvoSupportDialogClosed() {
    LogSystem::Instance().Log("KarvoSystem: closed.");
}

void KarvoSystem::onKarvoSupportError(const std::string& error) {
    LogSystem::Instance().LogError("KarvoSystem: " + error + ".");
}

void KarvoSystem::onKarvoSupportNewTickets() {
    LogSystem::Instance().Log("KarvoSystem: new tickets.");
}

}  // namespace Tavrin::Ostra::Client
