/*
 * Serves both video providers from the same backend call and translates its outcome into each
 * one's own signals. A provider has to be loaded or started before it calls a video available, and
 * that takes a frame.
 */
#include "sdk/local/local_videos.h"

#include "engine/async/waits.h"
#include "sdk/local/local_backend.h"

namespace sdk {

using namespace engine;

PelmoAdvertising& PelmoAdvertising::getVideo() {
    return Loop::Service<LocalPromoVideo>();
}

AdvertMediation& AdvertMediation::Instance() {
    return Loop::Service<LocalMediation>();
}

Task<> LocalPromoVideo::Load() {
    co_await NextFrame();
    // Takes Available as it is at this moment; turning it on later needs another load before a
    // video can be shown.
    loaded = Available;
    if (LoadDelegate) loaded ? LoadDelegate->onAdvertisingLoaded() : LoadDelegate->onAdvertisingLoadingError();
}

Task<> LocalPromoVideo::Show(std::string payload) {
    const Outcome outcome = co_await Loop::Service<LocalBackend>().PlayVideo(payload);
    // The flag is true when the video did not succeed, so a credited view passes false.
    if (ShowDelegate) ShowDelegate->onAdvertisingFinished(outcome != Outcome::Succeeded);
}

Task<> LocalMediation::Start() {
    co_await NextFrame();
    // Must come before the signal, whose value is computed from it.
    started = true;
    AvailabilityChanged.Emit(IsRewardedVideoAvailable());
}

// Many rewards are asked for by the game itself once a video has closed, so one closed early must count as failed.
Task<> LocalMediation::Show() {
    // The id is copied into the call, so a change made while the video plays does not affect this
    // view's report.
    const Outcome outcome = co_await Loop::Service<LocalBackend>().PlayVideo(DynamicUserId);
    if (outcome == Outcome::Succeeded) {
        Closed.Emit();
    } else {
        const bool closedEarly = outcome == Outcome::Cancelled;
        ShowFailed.Emit({closedEarly ? AdvertError::ClosedEarly : AdvertError::NotCredited,
                         closedEarly ? "Closed early" : "The view was not credited"});
    }
}

}  // namespace sdk
