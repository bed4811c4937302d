// Markers that sit on their targets while those are in view, and point to them from the screen's edge otherwise.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/battle_hud/markers/ui_offscreen_projector.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIBattleOffscreenMarker final : public ui::View {
public:
    // Without an icon for one of the two cases, the marker is hidden in it.
    UIBattleOffscreenMarker(std::string onscreenSprite, std::string offscreenSprite, bool rotates);

    void Init(const UIOffscreenProjectorModel& model);
    void Deinit();

    bool IsIconShown() const { return markerImage.IsActive(); }
    // In screen pixels.
    Vec2 Size() const;
    // Centres it there, the whole icon inside the screen.
    void PlaceAt(Vec2 point);

private:
    void IsTargetOnScreenChanged(bool onscreen);
    void OnOffscreenDirectionChanged(Vec2 direction);

    ui::Image& markerImage = Find<ui::Image>("markerImage");
    std::string onscreenIcon;
    std::string offscreenIcon;
    bool rotateDependOnDirection;
    DisposableGroup disposables;
};

class UIBattleOffscreenManager final : public ui::View {
public:
    void Init(const Camera& viewer);
    void Deinit();

    // A target's new marker replaces its old one.
    void AddTransformMarker(const Node& transform);
    void AddColliderMarker(const Collider& collider);
    void RemoveMarker(const void* target);

private:
    struct ActiveMarker {
        UIBattleOffscreenMarker* Marker;
        std::unique_ptr<UIOffscreenProjectorBase> Projector;
    };

    void AddMarker(const void* target, std::unique_ptr<UIOffscreenProjectorBase> projector);
    void SpreadEdgeArrows();

    std::map<const void*, ActiveMarker> activemarkers;
    Handle<const Camera> camera;
    Subscription spreading;
};

}  // namespace Tavrin::Ostra::Client
