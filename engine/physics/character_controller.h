// An upright capsule that walks: it slides along walls, climbs steps and slopes, and keeps to the ground going down.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace engine {

// The node's position is at the feet. It never stands on anything of its own layer, nor collides with what hangs
// under its own node.
class CharacterController final : public Collider {
public:
    struct Settings {
        float Radius = 0.35F;
        float Height = 1.65F;
        float StepHeight = 0.4F;
        // In degrees.
        float SlopeLimit = 50;
        LayerMask CollidesWith = Layers::SolidWorld | MaskOf(Layers::Character);
    };

    explicit CharacterController(const Settings& settings);

    // Does nothing while it is switched off.
    void Move(Vec3 displacement);
    // Whether the last move ended on the ground. One that goes up never does.
    bool IsGrounded() const { return footing.has_value(); }

    float Height() const { return settings.Height; }
    void SetHeight(float height);

private:
    class Walk;

    Settings settings;
    // How far above the feet the ground is touched: more than 0 on a slope or an edge.
    std::optional<float> footing;
    std::vector<Collider*> obstacles;
};

}  // namespace engine
