#include "client/battle_hud/markers/ui_battle_offscreen_manager.h"

#include <cmath>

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
    disposables += model.ScreenTargetProjection.Subscribe([this](Vec2 point) { ScreenProjectionChanged(point); });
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

void UIBattleOffscreenMarker::ScreenProjectionChanged(Vec2 point) {
    const Vec2 half = Root().Size() * Root().ScreenPixelsPerUnit() * 0.5F;
    Root().CenterOnScreenPoint(glm::min(glm::max(point, half), Screen::Size() - half));
}

void UIBattleOffscreenMarker::OnOffscreenDirectionChanged(Vec2 direction) {
    if (!markerImage.Sprite().empty()) markerImage.SetRotation(-std::atan2(direction.x, direction.y) * Rad2Deg);
}

void UIBattleOffscreenManager::Init(const Camera& viewer) {
    camera = viewer;
}

void UIBattleOffscreenManager::Deinit() {
    camera = nullptr;
    while (!activemarkers.empty()) RemoveMarker(activemarkers.begin()->first);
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
