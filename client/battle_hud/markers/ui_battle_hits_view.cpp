/*
 * Turns each hit by the player into a number rented from a pool, which follows the projected point
 * of the hit until its timer returns it. Init only prepares the filtered stream and the camera;
 * OnShown starts listening, so Init has to come first. Hiding the view ends the listening and
 * returns the numbers still out.
 */
#include "client/battle_hud/markers/ui_battle_hits_view.h"

#include "client/battle_model/gateway/battle_proxy_system_model.h"
#include "client/battle_model/model/battle_model.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr Duration ShowingTime = 1s;
constexpr float DefaultFontSize = 30;
constexpr float CriticalFontSize = 34;
constexpr float SideOffsetMin = 48;
constexpr float SideOffsetMax = 88;
constexpr float VerticalOffsetMin = 0;
constexpr float VerticalOffsetMax = 36;

}  // namespace

void UIHitView::Init(std::unique_ptr<UIOffscreenProjectorPosition> projector, int damage, bool critical, bool left) {
    text.SetFontSize(critical ? CriticalFontSize : DefaultFontSize);
    text.SetColor(ui::ThemeColor(critical ? "enemy" : "white"));
    text.SetText(std::to_string(damage));
    const float side = Random::Range(SideOffsetMin, SideOffsetMax);
    const float vertical = Random::Range(VerticalOffsetMin, VerticalOffsetMax);
    // The random shift goes on the inner element, because the root is moved to the hit's screen
    // point with each projection.
    rectTextProxy.SetOffset({left ? -side : side, vertical});

    uiOffscreenProjectorPosition = std::move(projector);
    uiOffscreenProjectorPosition->Init();
    const UIOffscreenProjectorModel& model = uiOffscreenProjectorPosition->Model;
    disposable += model.ScreenTargetProjection.Subscribe([this](Vec2 point) { Root().CenterOnScreenPoint(point); });
    disposable += model.IsTargetOnScreen.Subscribe([this](bool onScreen) { text.SetActive(onScreen); });
    text.Play("damage-number");
}

void UIHitView::Denit() {
    // The subscriptions listen to the projector's model, so they end before the projector is
    // destroyed.
    disposable.Clear();
    rectTextProxy.SetOffset(Vec2(0));
    uiOffscreenProjectorPosition.reset();
}

void UIBattleHitsView::Init(BattleProxySystemModel& events, const BattleModel& battleModel, const Camera& viewer) {
    // The id is copied here, so PlayerSelf must already be set.
    ownHits = events.OnHit.Where(
        [self = battleModel.PlayerSelf->PlayerId](const OnHitData& hit) { return hit.AttackerId == self; });
    camera = viewer;
}

void UIBattleHitsView::Deinit() {
    // The timers go first; one left running would return a view that the loop below has already
    // given back.
    disposable.Clear();
    while (!rentedHitViews.empty()) ReturnOnHitView(*rentedHitViews.front());
}

void UIBattleHitsView::OnShown() {
    disposable += ownHits.Subscribe([this](const OnHitData& hit) { OnHitHandler(hit); });
}

void UIBattleHitsView::OnHitHandler(const OnHitData& hit) {
    UIHitView& view = *rentedHitViews.emplace_back(&uiHitViewPool.Rent());
    // The new view is already counted: with none out, the first hit gives 1 and a positive offset,
    // the second gives 2 and a negative one.
    view.Init(std::make_unique<UIOffscreenProjectorPosition>(*camera, hit.HitPosition), hit.Damage,
              hit.HitZoneType == HitZoneType::Head, rentedHitViews.size() % 2 == 0);
    disposable += Timer(ShowingTime).Subscribe([this, &view] { ReturnOnHitView(view); });
}

void UIBattleHitsView::ReturnOnHitView(UIHitView& view) {
    view.Denit();
    uiHitViewPool.Return(view);
    std::erase(rentedHitViews, &view);
}

}  // namespace Tavrin::Ostra::Client
