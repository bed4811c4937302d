// Follows a target in the world and says, once everything has moved, where it is on the screen or beyond its edge.
#pragma once

#include <optional>

#include "common/prelude.h"
#include "engine/base/handle.h"
#include "engine/math/math.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace engine {
class Camera;
class Collider;
class Node;
}  // namespace engine

namespace Tavrin::Ostra::Client {

struct UIOffscreenProjectorModel {
    // How far outside the viewport it is, in viewports; zero inside.
    ObservableValue<Vec2> OffscreenTargetDirection;
    ObservableValue<bool> IsTargetOnScreen;
    // Pixels, always inside the screen.
    ObservableValue<Vec2> ScreenTargetProjection;
    Subject<> Disposed;
};

// It is used once. It ends by itself when its target or its camera is destroyed.
class UIOffscreenProjectorBase {
public:
    virtual ~UIOffscreenProjectorBase() = default;

    void Init();
    void Deinit();

    UIOffscreenProjectorModel Model;

protected:
    explicit UIOffscreenProjectorBase(const Camera& viewer);

    virtual bool IsTargetVisible(Vec3 point) const;

    Handle<const Camera> camera;

private:
    // Nothing once the target is gone.
    virtual std::optional<Vec3> TargetPoint() const = 0;

    void EveryLateUpdate();
    void UpdateProjections(Vec3 point);
    float OffSideHeight(Vec3 point) const;

    Subscription following;
};

class UIOffscreenProjectorPosition final : public UIOffscreenProjectorBase {
public:
    UIOffscreenProjectorPosition(const Camera& viewer, Vec3 position)
        : UIOffscreenProjectorBase(viewer), worldPosition(position) {}

private:
    std::optional<Vec3> TargetPoint() const override { return worldPosition; }

    Vec3 worldPosition;
};

class UIOffscreenProjectorTransform final : public UIOffscreenProjectorBase {
public:
    UIOffscreenProjectorTransform(const Camera& viewer, const Node& target);

private:
    std::optional<Vec3> TargetPoint() const override;

    Handle<const Node> transform;
};

// Counts as visible while any of the collider's bounds is.
class UIffscreenProjectorCollider final : public UIOffscreenProjectorBase {
public:
    UIffscreenProjectorCollider(const Camera& viewer, const Collider& target);

private:
    std::optional<Vec3> TargetPoint() const override;
    bool IsTargetVisible(Vec3 point) const override;

    Handle<const Collider> collider;
};

}  // namespace Tavrin::Ostra::Client
