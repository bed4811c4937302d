// The publisher's own promotional video.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "sdk/pelmo.h"

namespace Tavrin::Ostra::Client {

// Acts as the SDK's load and show delegate itself; those bases are private, so callers see only
// the state, its event and the task of a video.
class SaravelSystem final : public IGameSystem,
                            private sdk::IPelmoAdvertisingLoadDelegate,
                            private sdk::IPelmoAdvertisingShowDelegate {
public:
    Subject<bool> AdvertStateChanged;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;

    // Asked of the SDK at each call, so the answer may differ between two calls.
    bool AdvertState() const { return sdk::PelmoAdvertising::getVideo().canShowContent(); }
    // True when it was watched to its end.
    Task<bool> ShowVideoAdvert(const std::string& payload);

private:
    void onAdvertisingLoaded() override;
    void onAdvertisingLoadingError() override;
    void onAdvertisingFinished(bool skipped) override;
    void OnAppFocusChanged(bool focused);

    // Belongs to the latest ShowVideoAdvert; the next call replaces it.
    CompletionSource<bool> showAdvertPromise;
    // True from a loss of focus until the next gain.
    bool wasMinimized = false;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
