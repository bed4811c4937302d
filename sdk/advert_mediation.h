// The service that picks a rewarded video among the advert networks.
#pragma once

#include <string>

#include "engine/reactive/subject.h"

namespace sdk {

struct AdvertError {
    // The player closed the video before its end; any other code is a video that was not credited.
    static constexpr int ClosedEarly = 2;
    static constexpr int NotCredited = 1;

    int Code = 0;
    std::string Description;
};

class AdvertMediation {
public:
    static AdvertMediation& Instance();
    virtual ~AdvertMediation() = default;

    engine::Subject<bool> AvailabilityChanged;
    // Every showing ends with one of these two.
    engine::Subject<> Closed;
    engine::Subject<AdvertError> ShowFailed;

    bool UseClientSideCallbacks = false;
    bool TrackNetworkState = false;
    bool ApplicationPaused = false;
    std::string UserId;
    // Reaches the meta server with the next video that is watched.
    std::string DynamicUserId;

    virtual void Init(const std::string& applicationKey) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsPlacementCapped(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
};

}  // namespace sdk
