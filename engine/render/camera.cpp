/*
 * Turns a camera's node and lens settings into a pixel rectangle, a matrix and projected points.
 * The pixel rectangle feeds the aspect, the aspect the matrix, and the matrix both point
 * conversions. Enabled cameras join the render world's list, which `Main` searches.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/screen.h"
#include "engine/render/render_world.h"

namespace engine {

void Camera::OnEnabled() {
    whileEnabled += RenderWorld::Get().Cameras.Add(*this);
}

Camera* Camera::Main() {
    const auto& cameras = RenderWorld::Get().Cameras.Members();
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::Order);
}

ViewRect Camera::PixelRect() const {
    const Vec2 corner(Viewport.X, Viewport.Y);
    // Edges are rounded, not sizes, so neighbours meet: on 101 pixels, shares 0 to 0.3 and 0.3 to
    // 1 become widths 30 and 71.
    const Vec2 low = glm::round(glm::clamp(corner, 0.F, 1.F) * Screen::Size());
    const Vec2 high = glm::round(glm::clamp(corner + Vec2(Viewport.Width, Viewport.Height), 0.F, 1.F) * Screen::Size());
    // At least one pixel each way, so `Aspect` can't divide by zero.
    return {low.x, low.y, std::max(high.x - low.x, 1.F), std::max(high.y - low.y, 1.F)};
}

float Camera::Aspect() const {
    const ViewRect pixels = PixelRect();
    return pixels.Width / pixels.Height;
}

Mat4 Camera::ViewProjection() const {
    // The inverse of the node's rotation and position; its scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
    return glm::perspectiveLH_NO(std::clamp(FieldOfView, 1.F, 179.F) * Deg2Rad, Aspect(), NearClip, FarClip) * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    const float depth = Sign(clip.w) * std::max(std::abs(clip.w), 1e-5F);
    return {Vec2(clip) / depth * 0.5F + 0.5F, clip.w};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const ViewRect pixels = PixelRect();
    const Vec3 share = WorldToViewportPoint(world);
    return {pixels.X + share.x * pixels.Width, pixels.Y + share.y * pixels.Height, share.z};
}

}  // namespace engine
