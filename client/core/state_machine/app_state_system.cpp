/*
 * Relays focus and pause in two steps, from the device to the listener and from there to the
 * system, whose link lasts from Init to Deinit. Quit skips the second step: the system exposes the
 * listener's own subject.
 */
#include "client/core/state_machine/app_state_system.h"

#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

AppStateListener::AppStateListener() {
    const Device& device = Loop::Service<Device>();
    disposable += device.Focused.Subscribe([this](bool focused) { AppFocusStream.Set(focused); });
    disposable += device.Paused.Subscribe([this](bool paused) { AppPauseStream.Set(paused); });
    disposable += device.Quitting.Subscribe([this] { ApplicationQuit.Emit(); });
}

void AppStateSystem::Init(IGameSystemLocator& /*locator*/) {
    disposable += listener.AppFocusStream.Stream().Subscribe([this](bool focused) { AppFocusStream.Set(focused); });
    disposable += listener.AppPauseStream.Stream().Subscribe([this](bool paused) { AppPauseStream.Set(paused); });
}

}  // namespace Tavrin::Ostra::Client
