/*
 * Turns the events of the mediation SDK into one task per video. Init subscribes to the events,
 * InitWithUserId starts the SDK, and ShowVideoAdvert opens a fresh promise that OnClosed settles
 * with true and OnShowFailed with false. That one promise is shared by all calls, so only one
 * video can be awaited at a time.
 */
#include "client/meta_features/adverts/iron_source_system.h"

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/ui_framework/ui_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(IronSourceSystem);

namespace {

constexpr char CommonPlacementId[] = "DefaultRewardedVideo";

}  // namespace

void IronSourceSystem::Init(IGameSystemLocator& locator) {
    auto& mediation = sdk::AdvertMediation::Instance();
    disposable += locator.GetSystem<AppStateSystem>().AppPauseStream.Stream().Subscribe(
        [&mediation](bool paused) { mediation.ApplicationPaused = paused; });
    disposable += mediation.Closed.Subscribe([this] { OnClosed(); });
    disposable += mediation.AvailabilityChanged.Subscribe([this](bool state) { OnAvailabilityChanged(state); });
    disposable += mediation.ShowFailed.Subscribe([this](const sdk::AdvertError& error) { OnShowFailed(error); });
    mediation.UseClientSideCallbacks = true;
    mediation.TrackNetworkState = true;
}

void IronSourceSystem::Deinit() {
    disposable.Clear();
    // A caller still awaiting a video would otherwise wait for an event that no longer has a
    // subscriber.
    showAdvertPromise.Cancel();
}

void IronSourceSystem::InitWithUserId(const std::string& userId) {
    LogSystem::Instance().Log("IronSourceSystem: Advert Init.");
    auto& mediation = sdk::AdvertMediation::Instance();
    // The user id is set before Init so that the SDK starts with it.
    mediation.UserId = userId;
    mediation.Init(GameConstants::Current().IronSourceAppKey);
}

// The payload holds the user id, so it stays out of the log.
Task<bool> IronSourceSystem::ShowVideoAdvert(const std::string& payload) {
    auto& mediation = sdk::AdvertMediation::Instance();
    // The new promise must be in place before the SDK is asked to show, or a quick event would
    // settle the previous one.
    showAdvertPromise = {};
    if (AdvertState() && !mediation.IsPlacementCapped(CommonPlacementId)) {
        LogSystem::Instance().Log("IronSourceSystem: Advert begin.");
        // The payload travels as the SDK's dynamic user id, so it is set before the video starts.
        mediation.DynamicUserId = payload;
        mediation.ShowRewardedVideo(CommonPlacementId);
    } else {
        LogSystem::Instance().Log("IronSourceSystem: Advert is unavailable.");
        // Settled at once, as no video starts and so no event would end the wait.
        showAdvertPromise.SetResult(false);
    }
    return showAdvertPromise.GetTask();
}

void IronSourceSystem::OnClosed() {
    LogSystem::Instance().Log("IronSourceSystem: Advert finished.");
    // Closing counts as watched, because a video closed early is reported through ShowFailed with
    // ClosedEarly.
    showAdvertPromise.SetResult(true);
}

void IronSourceSystem::OnShowFailed(const sdk::AdvertError& error) {
    LogSystem::Instance().Log(
        fmt::format("IronSourceSystem: Advert failed. Code = {}, Description: {}.", error.Code, error.Description));
    // A video watched to its end that earned nothing is told; one the player closed early is not.
    if (error.Code != sdk::AdvertError::ClosedEarly && UISystem::HasInstance()) {
        UISystem::Instance().ShowNotification(Localize("advert_reward_not_through"), true);
    }
    showAdvertPromise.SetResult(false);
}

void IronSourceSystem::OnAvailabilityChanged(bool state) {
    LogSystem::Instance().Log(fmt::format("IronSourceSystem: Advert availability changed. State = {}.", state));
    // The state is read from the SDK again, so listeners get the same value that AdvertState
    // gives.
    AdvertStateChanged.Emit(AdvertState());
}

}  // namespace Tavrin::Ostra::Client
