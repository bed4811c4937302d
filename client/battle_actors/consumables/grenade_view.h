// A grenade in the air, anyone's: how it flies, looks and bursts.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace engine {
class ParticleSystem;
class RigidBody;
class TrailRenderer;
}  // namespace engine

namespace Tavrin::Ostra::Client {

class AudioSourceWrapper;

class GrenadeView final : public Component {
public:
    explicit GrenadeView(const Template& model);

    Subject<> OnDetonate;
    Subject<> OnDiscard;

    // Once it has been placed.
    void Init();
    void Throw(Vec3 direction);
    void Detonate();
    // Takes it away without a burst, as when its battle is over.
    void Discard();

private:
    void Deinit();

    Node& mesh;
    RigidBody& body;
    TrailRenderer& trail;
    ParticleSystem& detonateParticle;
    AudioSourceWrapper& detonateAudio;
};

}  // namespace Tavrin::Ostra::Client
