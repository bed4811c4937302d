// Plays a particle effect at its node.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_source.h"

namespace engine {

struct Effect;

// A particle is worked out from its age when it is drawn, so effects cost the game's logic nothing, and they leave its
// random source alone.
class ParticleSystem final : public SpriteSource {
public:
    enum class Start { OnPlay, WhenEnabled };

    // The effect is a resource path, as "effects/explosion".
    explicit ParticleSystem(const std::string& effect, Start start = Start::OnPlay);

    // Particles of earlier plays live on. Does nothing while the component is not live.
    void Play();
    // Removes the particles at once, as does being switched off.
    void Stop() { bursts.clear(); }
    bool IsPlaying() const;

    void AddSprites(SpriteBatch& batch) const override;

private:
    struct Burst {
        double StartTime;
        std::uint32_t Seed;
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    bool IsOver(const Burst& burst) const;

    std::shared_ptr<const Effect> effect;
    Start start;
    std::vector<Burst> bursts;
};

}  // namespace engine
