// A bullet's visible flight from the muzzle to where it struck.
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/reactive/observable_value.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

// From the member "trail" of an effect's file.
struct TrailSettings {
    std::string Effect;
    // Metres a second.
    int Speed = 100;
    bool Lingers = false;
    TrailStyle Style;

    static TrailSettings Load(const std::string& effect);
};

class TrailController : public Component {
public:
    explicit TrailController(const TrailSettings& settings);

    virtual void Play(Vec3 targetDirection, Vec3 startPosition, Quat startRotation);
    virtual void Stop();
    virtual void Deinit() { Stop(); }

protected:
    virtual void Core();

    DisposableGroup disposable;

private:
    void ShowObjects(bool shown);

    Node& trailAnchor = GetNode();
    ParticleSystem& animation;
    TrailRenderer& trailRenderer;
    int trailSpeed;
    std::vector<Node*> disableObjectsOnStop;
    float travelDistance = 0;
    ObservableValue<float> currentDistance;
};

// Its objects stay where it stopped until the pool takes it back.
class TrailRifleController final : public TrailController {
public:
    using TrailController::TrailController;

    void Stop() override { disposable.Clear(); }
};

}  // namespace Tavrin::Ostra::Client
