// Moves its node to look at a body from behind and above, staying in front of walls. The kill camera follows it.
#pragma once

#include "common/prelude.h"
#include "engine/physics/layers.h"

namespace Tavrin::Ostra::Client {

class CollisionCamera final : public Component {
public:
    struct Settings {
        float MinDistance = 1;
        float MaxDistance = 2;
        // From a point two metres above the target.
        float DistanceUp = -2;
        LayerMask CamOcclusion = MaskOf(Layers::Default);
    };

    CollisionCamera(Node& target, const Settings& settings) : target(target), settings(settings) {}

    float DistanceAway = 0;

    void Init();
    void Deinit() { following.Dispose(); }

private:
    void Follow();

    Handle<Node> target;
    Settings settings;
    float rotateAround = 70;
    Subscription following;
};

}  // namespace Tavrin::Ostra::Client
