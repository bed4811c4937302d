/*
 * Turns a world point into HUD marker data, once per frame in the late phase. A subclass supplies
 * the point, and the base projects it through the camera and publishes the visibility flag, the
 * clamped pixel position and the overshoot through Model. Init starts the loop, and Deinit stops
 * it, either when called or when the camera or target is found missing.
 */
#include "client/battle_hud/markers/ui_offscreen_projector.h"

#include "engine/physics/collider.h"
#include "engine/reactive/loop.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {
namespace {

// In viewports: what is behind the camera counts as this far to one side.
constexpr float FarOutside = 100;

}  // namespace

UIOffscreenProjectorBase::UIOffscreenProjectorBase(const Camera& viewer) : camera(viewer) {}

void UIOffscreenProjectorBase::Init() {
    following = EveryFrame(Phase::Late).Subscribe([this] { EveryLateUpdate(); });
}

void UIOffscreenProjectorBase::Deinit() {
    // Keeps Disposed from being emitted before Init or twice for one run.
    if (!following.IsActive()) return;
    following.Dispose();
    Model.Disposed.Emit();
}

void UIOffscreenProjectorBase::EveryLateUpdate() {
    const std::optional<Vec3> point = TargetPoint();
    if (!point || !camera) return Deinit();
    Model.IsTargetOnScreen.Set(IsTargetVisible(*point));
    UpdateProjections(*point);
}

bool UIOffscreenProjectorBase::IsTargetVisible(Vec3 point) const {
    const Vec3 view = camera->WorldToViewportPoint(point);
    return view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1 && view.z >= 0;
}

void UIOffscreenProjectorBase::UpdateProjections(Vec3 point) {
    const Vec3 view = camera->WorldToViewportPoint(point);
    // The projection mirrors points behind the camera, so the side is flipped: view.x 0.8 gives
    // Sign(-0.3) * 100 = -100, the left edge.
    const float x = view.z <= 0 ? Sign(0.5F - view.x) * FarOutside : view.x;
    const float y = x < 0 || x > 1 ? OffSideHeight(point) : view.y;
    const Vec2 inside(Clamp01(x), Clamp01(y));
    // The overshoot per axis: (1.3, 0.5) clamps to (1, 0.5) and leaves (0.3, 0).
    Model.OffscreenTargetDirection.Set(Vec2(x, y) - inside);
    const ViewRect pixels = camera->PixelRect();
    Model.ScreenTargetProjection.Set(Vec2(pixels.X, pixels.Y) + inside * Vec2(pixels.Width, pixels.Height));
}

// The height at which the point would show if the player turned to face it.
float UIOffscreenProjectorBase::OffSideHeight(Vec3 point) const {
    const Node& eye = camera->GetNode();
    const Vec3 away = point - eye.Position();
    // Keeps the horizontal distance and the height difference but swings the point round to the
    // camera's heading, so the projected y stays usable even for a point behind.
    const Vec3 ahead = Normalized(eye.Forward() * Vec3(1, 0, 1)) * glm::length(Vec2(away.x, away.z));
    return camera->WorldToViewportPoint(eye.Position() + ahead + Axis::Up * away.y).y;
}

UIOffscreenProjectorTransform::UIOffscreenProjectorTransform(const Camera& viewer, const Node& target)
    : UIOffscreenProjectorBase(viewer), transform(target) {}

std::optional<Vec3> UIOffscreenProjectorTransform::TargetPoint() const {
    return transform ? std::optional(transform->Position()) : std::nullopt;
}

UIffscreenProjectorCollider::UIffscreenProjectorCollider(const Camera& viewer, const Collider& target)
    : UIOffscreenProjectorBase(viewer), collider(target) {}

std::optional<Vec3> UIffscreenProjectorCollider::TargetPoint() const {
    return collider ? std::optional(collider->Placed().Center) : std::nullopt;
}

bool UIffscreenProjectorCollider::IsTargetVisible(Vec3 /*point*/) const {
    // Needs no null check, as EveryLateUpdate gets here only after TargetPoint has found the
    // collider.
    const WorldBox box = collider->Placed().GetBounds();
    return Frustum(camera->ViewProjection()).Touches({box.Min, box.Max});
}

}  // namespace Tavrin::Ostra::Client
