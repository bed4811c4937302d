// The rewarded video of the advert mediation service, which starts only once the user is known.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"
#include "sdk/advert_mediation.h"

namespace Tavrin::Ostra::Client {

class IronSourceSystem final : public IGameSystem {
public:
    Subject<bool> AdvertStateChanged;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;
    void InitWithUserId(const std::string& userId);

    bool AdvertState() const { return sdk::AdvertMediation::Instance().IsRewardedVideoAvailable(); }
    Task<bool> ShowVideoAdvert(const std::string& payload);

private:
    void OnClosed();
    void OnShowFailed(const sdk::AdvertError& error);
    void OnAvailabilityChanged(bool state);

    CompletionSource<bool> showAdvertPromise;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
