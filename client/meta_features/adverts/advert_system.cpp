/*
 * Chooses between two video providers and hands the chosen one a JSON payload that names the view,
 * the user and what the video is for. The public Show methods differ only in that payload and meet
 * in ShowVideoAdvert. The reward is a separate step: GetAdvertReward polls the server by view id,
 * while WatchFor shows a video and then sends the caller's own request. Init has to run first,
 * since showing and rewards go through the pointers it stores.
 */
#include "client/meta_features/adverts/advert_system.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/adverts/iron_source_system.h"
#include "client/meta_features/adverts/saravel_system.h"
#include "client/meta_features/feature_rules.h"
#include "common/content/settings_content.h"
#include "engine/data/json.h"
#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(AdvertSystem);

namespace {

constexpr int CheckAdvertTryCount = 10;
constexpr auto CheckAdvertInterval = 3000ms;

}  // namespace

void AdvertSystem::Init(IGameSystemLocator& locator) {
    saravelSystem = &locator.GetSystem<SaravelSystem>();
    ironSourceSystem = &locator.GetSystem<IronSourceSystem>();
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
    // The joint state is worked out anew instead of passing on the provider's value: one provider
    // running dry must not report false while the other still has a video.
    disposable += Merge(saravelSystem->AdvertStateChanged, ironSourceSystem->AdvertStateChanged).Subscribe([this] {
        AdvertStateChanged.Emit(AdvertState());
    });
}

AdvertType AdvertSystem::GetAvailableAdvert() const {
    // The promo fills in only when the mediation has nothing to show.
    if (ironSourceSystem->AdvertState()) return AdvertType::Media;
    return saravelSystem->AdvertState() ? AdvertType::Promo : AdvertType::None;
}

std::string AdvertSystem::GenerateViewId() {
    return Random::Guid().substr(0, 4);
}

Task<bool> AdvertSystem::ShowCommonAdvert(const std::string& viewId, bool ignoreServerLogic) {
    const std::string& advertItemId = GetContent<MetaSettingsContentDataCollection>().MainWindowAdvertItemId();
    return ShowVideoAdvert(ToJson(
        CommonPayload{.vi = viewId, .uid = metaModel->UserId.Get(), .aid = advertItemId, .ig = ignoreServerLogic}));
}

Task<bool> AdvertSystem::ShowBattleAdvert(const std::string& viewId) {
    return ShowVideoAdvert(ToJson(BattlePayload{.vi = viewId, .uid = metaModel->UserId.Get()}));
}

Task<bool> AdvertSystem::ShowMarathonAdvert(const std::string& viewId, const std::string& marathonContentId,
                                            int marathonIndex) {
    return ShowVideoAdvert(ToJson(
        MarathonPayload{.vi = viewId, .uid = metaModel->UserId.Get(), .ml = marathonContentId, .mi = marathonIndex}));
}

Task<MetaRewardResponse> AdvertSystem::GetAdvertReward(const std::string& viewId) {
    // The view id is copied into the lambda because the polling goes on after this function
    // returns, when the caller's string may be gone.
    return PollForReward([this, viewId] { return metaSystem->CheckAdvert(viewId); }, CheckAdvertTryCount,
                         CheckAdvertInterval);
}

Task<MetaUniversalResponse> AdvertSystem::GetCommonAdvertReward(const std::string& advertItemId) {
    return metaSystem->GetAdvertReward(advertItemId);
}

Task<MetaUniversalResponse> AdvertSystem::WatchFor(std::function<Task<MetaUniversalResponse>()> request) {
    // The request runs only after a watched video; a skipped, failed or missing one ends in the
    // AdvertSkippedError reply.
    if (co_await ShowCommonAdvert(GenerateViewId(), true)) co_return co_await request();
    co_return SimpleUIUtils::GetErrorResponse<MetaUniversalResponse>(AdvertSkippedError);
}

// The payload is taken by value so that it stays alive in the coroutine while the provider, which
// gets a reference, is awaited.
Task<bool> AdvertSystem::ShowVideoAdvert(std::string payload) {
    const AdvertType type = GetAvailableAdvert();
    if (type == AdvertType::None) co_return false;
    co_return co_await (type == AdvertType::Media ? ironSourceSystem->ShowVideoAdvert(payload)
                                                  : saravelSystem->ShowVideoAdvert(payload));
}

}  // namespace Tavrin::Ostra::Client
