/*
 * Loads the publisher's video, shows it on request and turns the SDK's delegate calls into a task
 * and a state event. Init registers the system as both delegates, and onAdvertisingFinished
 * settles the promise that ShowVideoAdvert opened. Content is loaded in Init and again when the
 * app regains focus.
 */
#include "client/meta_features/adverts/saravel_system.h"

#include <utility>

#include "client/core/logging/log_system.h"
#include "client/core/state_machine/app_state_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(SaravelSystem);

void SaravelSystem::Init(IGameSystemLocator& locator) {
    disposable += locator.GetSystem<AppStateSystem>().AppFocusStream.Stream().Subscribe(
        [this](bool focused) { OnAppFocusChanged(focused); });
    auto& video = sdk::PelmoAdvertising::getVideo();
    // The delegates are set before loadContent so that the outcome of the first load is not
    // missed.
    video.LoadDelegate = this;
    video.ShowDelegate = this;
    video.loadContent();
    LogSystem::Instance().Log("SaravelSystem: Advert init.");
    wasMinimized = false;
}

void SaravelSystem::Deinit() {
    disposable.Clear();
    // Ends the wait of a caller whose video has not finished.
    showAdvertPromise.Cancel();
}

// The payload holds the user id, so it stays out of the log.
Task<bool> SaravelSystem::ShowVideoAdvert(const std::string& payload) {
    showAdvertPromise = {};
    if (AdvertState()) {
        LogSystem::Instance().Log("SaravelSystem: Advert begin.");
        sdk::PelmoAdvertising::getVideo().showContent(true, payload);
    } else {
        LogSystem::Instance().Log("SaravelSystem: Advert is unavailable.");
        showAdvertPromise.SetResult(false);
    }
    return showAdvertPromise.GetTask();
}

void SaravelSystem::onAdvertisingLoaded() {
    LogSystem::Instance().Log("SaravelSystem: Advert content loaded.");
    AdvertStateChanged.Emit(AdvertState());
}

void SaravelSystem::onAdvertisingLoadingError() {
    LogSystem::Instance().LogError("SaravelSystem: Advert content loading error.");
    AdvertStateChanged.Emit(AdvertState());
}

void SaravelSystem::onAdvertisingFinished(bool skipped) {
    LogSystem::Instance().Log(fmt::format("SaravelSystem: Advert finished. Skipped = {}.", skipped));
    AdvertStateChanged.Emit(AdvertState());
    showAdvertPromise.SetResult(!skipped);
}

void SaravelSystem::OnAppFocusChanged(bool focused) {
    // The exchange stores the new state and yields the old one: focus lost and regained reloads
    // once, while a second gain in a row does nothing.
    if (std::exchange(wasMinimized, !focused) && focused) sdk::PelmoAdvertising::getVideo().loadContent();
}

}  // namespace Tavrin::Ostra::Client
