// Rewarded videos, from whichever provider has one. The reward is either credited by the server and fetched with
// GetAdvertReward, or, with ignoreServerLogic, asked for by the caller once the video has been watched.
#pragma once

#include <functional>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

enum class AdvertType { None, Promo, Media };

class AdvertSystem final : public IGameSystem {
public:
    Subject<bool> AdvertStateChanged;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    bool AdvertState() const { return GetAvailableAdvert() != AdvertType::None; }
    AdvertType GetAvailableAdvert() const;
    static std::string GenerateViewId();

    // Each is true when the video was watched.
    Task<bool> ShowCommonAdvert(const std::string& viewId, bool ignoreServerLogic);
    Task<bool> ShowBattleAdvert(const std::string& viewId);
    Task<bool> ShowMarathonAdvert(const std::string& viewId, const std::string& marathonContentId, int marathonIndex);

    Task<MetaRewardResponse> GetAdvertReward(const std::string& viewId);
    Task<MetaUniversalResponse> GetCommonAdvertReward(const std::string& advertItemId);
    // Shows a video that grants nothing by itself, then makes the request that it pays for.
    Task<MetaUniversalResponse> WatchFor(std::function<Task<MetaUniversalResponse>()> request);

private:
    Task<bool> ShowVideoAdvert(std::string payload);

    SaravelSystem* saravelSystem = nullptr;
    IronSourceSystem* ironSourceSystem = nullptr;
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
