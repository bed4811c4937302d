// Floats the damage of each of the player's hits over the place where it struck, for a second.
#pragma once

#include <memory>
#include <vector>

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/battle_hud/markers/ui_offscreen_projector.h"
#include "engine/scene/object_pool.h"

namespace Tavrin::Ostra::Client {

class BattleModel;
class BattleProxySystemModel;
struct OnHitData;

class UIHitView final : public ui::View {
public:
    void Init(std::unique_ptr<UIOffscreenProjectorPosition> projector, int damage, bool critical, bool left);
    void Denit();

private:
    ui::Text& text = Find<ui::Text>("text");
    ui::Element& rectTextProxy = Find("rectTextProxy");
    std::unique_ptr<UIOffscreenProjectorPosition> uiOffscreenProjectorPosition;
    // Declared after the projector and so destroyed before it, which ends the subscriptions while
    // the model they listen to still exists.
    DisposableGroup disposable;
};

class UIHitViewPool final : public ObjectPool<UIHitView> {
public:
    UIHitViewPool(ui::Template hitView, ui::Element& parent) : uiHitView(std::move(hitView)), hierarchyParent(parent) {}

private:
    // New numbers are created under the one parent, which the pool only refers to and which must
    // outlive it.
    UIHitView& CreateInstance() override { return uiHitView.Create<UIHitView>(hierarchyParent); }

    ui::Template uiHitView;
    ui::Element& hierarchyParent;
};

class UIBattleHitsView final : public BattleHUDViewBase {
public:
    void Init(BattleProxySystemModel& events, const BattleModel& battleModel, const Camera& viewer);
    void Deinit();

private:
    void OnShown() override;
    // The stream and camera survive this, so the view can be shown again without another Init.
    void OnHidden() override { Deinit(); }
    void OnHitHandler(const OnHitData& hit);
    void ReturnOnHitView(UIHitView& view);

    UIHitViewPool uiHitViewPool{FindTemplate("number"), Root()};
    // Not owned, and in the order of renting, so Deinit returns the oldest first.
    std::vector<UIHitView*> rentedHitViews;
    Observable<OnHitData> ownHits;
    Handle<const Camera> camera;
    // Holds the hit subscription and the return timers. As the last member it is destroyed first,
    // before the pool and list that those timers use.
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
