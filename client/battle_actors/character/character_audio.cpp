/*
 * Picks the sound for a footstep or landing from the ground below the character, and plays the hit
 * sounds. Markers on level nodes file themselves in a map keyed by node when they are enabled.
 * CharacterAudio casts a ray down, looks the struck node up in that map and hands the surface type
 * to its FootstepAudio, which chooses a clip. Hits skip the lookup and use two fixed sources.
 */
#include "client/battle_actors/character/character_audio.h"

#include <unordered_map>

#include "client/core/resources/audio_source_wrapper.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/enum_names.h"
#include "engine/model/model.h"
#include "engine/physics/physics.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

using Markers = std::unordered_map<const Node*, Handle<AudioSurfaceMarker>>;

Markers& Cache() {
    return Loop::Service<Markers>();
}

}  // namespace

void AudioSurfaceMarker::MarkLevel(Node& level) {
    level.ForEach([](Node& node) {
        const Json* const surface = ExtrasOf(node).Find("surface");
        if (surface) node.Add<AudioSurfaceMarker>(ParseEnum<SurfaceAudioType>(surface->AsString()).value());
    });
}

void AudioSurfaceMarker::OnEnabled() {
    AudioSurfaceCache::Add(*this);
}

void AudioSurfaceCache::Add(AudioSurfaceMarker& marker) {
    // Assigning through the index means that a second marker on the same node replaces the first.
    Cache()[&marker.GetNode()] = marker;
}

const AudioSurfaceMarker* AudioSurfaceCache::Get(const Node& key) {
    const auto found = Cache().find(&key);
    return found == Cache().end() ? nullptr : found->second.Get();
}

// The keys are bare node addresses, so entries must not outlive the level: a later node could get
// the same address.
void AudioSurfaceCache::Clear() {
    Cache().clear();
}

void FootstepAudio_Sector::PlayStep(Vec3 position, SurfaceAudioType type) {
    Play(systemBattleConfig.GetSurfaceAudioByType(type).StepCue, position);
}

void FootstepAudio_Sector::PlayLand(Vec3 position, SurfaceAudioType type) {
    Play(systemBattleConfig.GetSurfaceAudioByType(type).LandCue, position);
}

// The clips take turns, which leaves the battle's random source alone.
void FootstepAudio_Sector::Play(const std::vector<std::string>& cue, Vec3 position) {
    // An empty cue means silence, and returning here also keeps the modulo below from dividing by
    // zero.
    if (cue.empty()) return;
    // Steps and landings share one counter: at 4, a cue of three clips plays clip 1 (4 % 3), and
    // the next sound of either kind counts on from 5.
    Loop::Service<AudioMixer>().Play({.Clip = cue[played++ % cue.size()], .MinDistance = 2.5F, .MaxDistance = 30},
                                     position);
}

CharacterAudio::CharacterAudio()
    : hitsBodySource(GetNode().AddChild("HitsBody").Add<ASW_SectorPointSource>("sounds/hit_body")),
      hitsHeadSource(GetNode().AddChild("HitsHead").Add<ASW_SectorPointSource>("sounds/hit_head")) {}

void CharacterAudio::Init(std::unique_ptr<FootstepAudio> audio, const SystemBattleConfig& systemBattleConfig) {
    footstepAudio = std::move(audio);
    layerMask = systemBattleConfig.AudioStepLayerMask;
}

void CharacterAudio::PlayHit(HitZoneType hitZoneType) {
    (hitZoneType == HitZoneType::Head ? hitsHeadSource : hitsBodySource).Play();
}

void CharacterAudio::PlayStep() {
    if (footstepAudio) footstepAudio->PlayStep(GetNode().Position(), GetSurfaceStandingOn());
}

void CharacterAudio::PlayLand() {
    if (footstepAudio) footstepAudio->PlayLand(GetNode().Position(), GetSurfaceStandingOn());
}

SurfaceAudioType CharacterAudio::GetSurfaceStandingOn() const {
    // The soles may be a hair inside the ground, and a ray does not strike what it starts in.
    const Vec3 up = GetNode().Up();
    // The ray has no length limit, so a character in mid-air gets the surface far below it rather
    // than None.
    const auto hit = Physics::Raycast(GetNode().Position() + up * 0.2F, -up, Physics::Unlimited, layerMask);
    const AudioSurfaceMarker* const marker = hit ? AudioSurfaceCache::Get(hit->GetNode()) : nullptr;
    return marker ? marker->SurfaceType() : SurfaceAudioType::None;
}

}  // namespace Tavrin::Ostra::Client
