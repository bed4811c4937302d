/*
 * Turns the pinger's connected state into the closing or opening of the connection-failed window,
 * and passes state resets on to the recovery system that Init looks up.
 */
#include "client/ui_shared/front_door/connection_watcher_system.h"

#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_pinger_system.h"
#include "client/ui_shared/front_door/service_windows.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ConnectionWatcherSystem);

// Must run before ResetState, which uses the pointer stored here without a check.
void ConnectionWatcherSystem::Init(IGameSystemLocator& locator) {
    recoverySystem = &locator.GetSystem<RecoverySystem>();
    // The subscription is kept in disposable, which Deinit clears.
    disposable += locator.GetSystem<MetaPingerSystem>().State.Subscribe([](bool connected) {
        if (connected) {
            UISystem::Instance().CloseWindow(UIWindowId::ConnectionFailedWindow);
        } else {
            UIStack::Instance().Open<UIConnectionFailedWindow>();
        }
    });
}

void ConnectionWatcherSystem::ResetState(bool forceTutorial) {
    recoverySystem->Reset(forceTutorial);
}

}  // namespace Tavrin::Ostra::Client
