#include "client/battle_hud/markers/ui_battle_offscreen_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/reactive/loop.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/screen.h"

namespace Tavrin::Ostra::Client {

UIBattleOffscreenMarker::UIBattleOffscreenMarker(std::string onscreenSprite, std::string offscreenSprite, bool rotates)
    : onscreenIcon(std::move(onscreenSprite)),
      offscreenIcon(std::move(offscreenSprite)),
      rotateDependOnDirection(rotates) {
    markerImage.SetActive(false);
}

void UIBattleOffscreenMarker::Init(const UIOffscreenProjectorModel& model) {
    disposables += model.Disposed.Subscribe([this] { Deinit(); });
    disposables += model.IsTargetOnScreen.Subscribe([this](bool onscreen) { IsTargetOnScreenChanged(onscreen); });
    disposables += model.ScreenTargetProjection.Subscribe([this](Vec2 point) { PlaceAt(point); });
    if (!rotateDependOnDirection) return;
    // A large target can be in view while its middle is not, and the icon for that case is no arrow.
    const auto pointing = CombineLatest(model.IsTargetOnScreen, model.OffscreenTargetDirection,
                                        [](bool onscreen, Vec2 way) { return onscreen ? Vec2(0) : way; });
    disposables += pointing.Subscribe([this](Vec2 way) { OnOffscreenDirectionChanged(way); });
}

void UIBattleOffscreenMarker::Deinit() {
    markerImage.SetActive(false);
    disposables.Clear();
}

void UIBattleOffscreenMarker::IsTargetOnScreenChanged(bool onscreen) {
    markerImage.SetSprite(onscreen ? onscreenIcon : offscreenIcon);
    markerImage.SetActive(!markerImage.Sprite().empty());
}

Vec2 UIBattleOffscreenMarker::Size() const {
    return Root().Size() * Root().ScreenPixelsPerUnit();
}

void UIBattleOffscreenMarker::PlaceAt(Vec2 point) {
    const Vec2 half = Size() * 0.5F;
    Root().CenterOnScreenPoint(glm::min(glm::max(point, half), Screen::Size() - half));
}

void UIBattleOffscreenMarker::OnOffscreenDirectionChanged(Vec2 direction) {
    if (!markerImage.Sprite().empty()) markerImage.SetRotation(-std::atan2(direction.x, direction.y) * Rad2Deg);
}

void UIBattleOffscreenManager::Init(const Camera& viewer) {
    camera = viewer;
    // After the markers have followed their targets in the late phase.
    spreading = EveryFrame(Phase::Layout).Subscribe([this] { SpreadEdgeArrows(); });
}

void UIBattleOffscreenManager::Deinit() {
    camera = nullptr;
    spreading.Dispose();
    while (!activemarkers.empty()) RemoveMarker(activemarkers.begin()->first);
}

// Targets that lie the same way would have their arrows on one spot of the edge, one over the other. Each arrow keeps
// its own turn and is moved along the edge, in the order of its target's place there, until none covers another.
void UIBattleOffscreenManager::SpreadEdgeArrows() {
    struct Arrow {
        UIBattleOffscreenMarker* Marker;
        Vec2 Point;
    };
    // Left, right, bottom and top.
    std::array<std::vector<Arrow>, 4> edges;
    for (const auto& [target, active] : activemarkers) {
        const UIOffscreenProjectorModel& model = active.Projector->Model;
        const Vec2 way = model.OffscreenTargetDirection.Get();
        if (model.IsTargetOnScreen.Get() || !active.Marker->IsIconShown() || way == Vec2(0)) continue;
        const std::size_t edge = way.x < 0 ? 0 : way.x > 0 ? 1 : way.y < 0 ? 2 : 3;
        edges.at(edge).push_back({active.Marker, model.ScreenTargetProjection.Get()});
    }
    const Vec2 screen = Screen::Size();
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        std::vector<Arrow>& arrows = edges.at(edge);
        if (arrows.size() < 2) continue;
        // The axis along that edge.
        const int along = edge < 2 ? 1 : 0;
        std::ranges::sort(arrows, {}, [along](const Arrow& arrow) { return arrow.Point[along]; });
        const float room = arrows.front().Marker->Size()[along];
        arrows.front().Point[along] = std::max(arrows.front().Point[along], room * 0.5F);
        for (std::size_t next = 1; next < arrows.size(); ++next) {
            arrows[next].Point[along] = std::max(arrows[next].Point[along], arrows[next - 1].Point[along] + room);
        }
        // Those pushed past the far end of the edge push the others back.
        const float overshoot = arrows.back().Point[along] - (screen[along] - room * 0.5F);
        for (Arrow& arrow : arrows) {
            if (overshoot > 0) arrow.Point[along] -= overshoot;
            arrow.Marker->PlaceAt(arrow.Point);
        }
    }
}

void UIBattleOffscreenManager::AddTransformMarker(const Node& transform) {
    AddMarker(&transform, std::make_unique<UIOffscreenProjectorTransform>(*camera, transform));
}

void UIBattleOffscreenManager::AddColliderMarker(const Collider& collider) {
    AddMarker(&collider, std::make_unique<UIffscreenProjectorCollider>(*camera, collider));
}

void UIBattleOffscreenManager::AddMarker(const void* target, std::unique_ptr<UIOffscreenProjectorBase> projector) {
    RemoveMarker(target);
    auto& marker =
        FindTemplate("marker").Create<UIBattleOffscreenMarker>(Root(), "icons/marker", "icons/arrow_up", true);
    projector->Init();
    marker.Init(projector->Model);
    activemarkers.emplace(target, ActiveMarker{&marker, std::move(projector)});
}

void UIBattleOffscreenManager::RemoveMarker(const void* target) {
    const auto entry = activemarkers.extract(target);
    if (!entry) return;
    entry.mapped().Marker->Deinit();
    entry.mapped().Marker->Root().Remove();
}

}  // namespace Tavrin::Ostra::Client
