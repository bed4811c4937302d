// The sounds that a character makes itself: steps and landings by the ground under it, and its shots striking home.
#pragma once

#include <memory>

#include "client/battle_model/system_battle_config.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class AudioSourceWrapper;

// Says what the collider of its node sounds like underfoot.
class AudioSurfaceMarker final : public Component {
public:
    explicit AudioSurfaceMarker(SurfaceAudioType surfaceType) : surfaceType(surfaceType) {}

    // Marks every node of a level that names a "surface".
    static void MarkLevel(Node& level);

    SurfaceAudioType SurfaceType() const { return surfaceType; }

private:
    void OnEnabled() override;

    SurfaceAudioType surfaceType;
};

// The markers of the level in play.
namespace AudioSurfaceCache {
void Add(AudioSurfaceMarker& marker);
const AudioSurfaceMarker* Get(const Node& key);
void Clear();
}  // namespace AudioSurfaceCache

class FootstepAudio {
public:
    virtual ~FootstepAudio() = default;
    virtual void PlayStep(Vec3 position, SurfaceAudioType type) = 0;
    virtual void PlayLand(Vec3 position, SurfaceAudioType type) = 0;
};

class FootstepAudio_Sector final : public FootstepAudio {
public:
    explicit FootstepAudio_Sector(const SystemBattleConfig& config) : systemBattleConfig(config) {}

    void PlayStep(Vec3 position, SurfaceAudioType type) override;
    void PlayLand(Vec3 position, SurfaceAudioType type) override;

private:
    void Play(const std::vector<std::string>& cue, Vec3 position);

    const SystemBattleConfig& systemBattleConfig;
    std::size_t played = 0;
};

class CharacterAudio final : public Component {
public:
    CharacterAudio();

    void Init(std::unique_ptr<FootstepAudio> audio, const SystemBattleConfig& systemBattleConfig);
    void Deinit() { footstepAudio.reset(); }

    void PlayHit(HitZoneType hitZoneType);
    // Both are silent outside Init and Deinit.
    void PlayStep();
    void PlayLand();
    SurfaceAudioType GetSurfaceStandingOn() const;

private:
    AudioSourceWrapper& hitsBodySource;
    AudioSourceWrapper& hitsHeadSource;
    std::unique_ptr<FootstepAudio> footstepAudio;
    LayerMask layerMask = 0;
};

}  // namespace Tavrin::Ostra::Client
