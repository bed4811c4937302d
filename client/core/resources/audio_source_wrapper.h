// How weapons, grenades and characters play a sound without knowing what plays it.
#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/audio/audio_source.h"

namespace Tavrin::Ostra::Client {

class AudioSourceWrapper : public Component {
public:
    virtual bool IsPlaying() const = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

class AudioPointSourceWrapper : public AudioSourceWrapper {};

// Gives its node an engine source for the clip, which is a resource path.
class ASW_SectorAudioSource : public AudioPointSourceWrapper {
public:
    bool IsPlaying() const override { return source.IsPlaying(); }
    float Volume() const override { return source.Volume(); }
    void SetVolume(float volume) override { source.SetVolume(volume); }
    void Play() override { source.Play(); }
    void Stop() override { source.Stop(); }

protected:
    explicit ASW_SectorAudioSource(Sound sound) : source(GetNode().Add<AudioSource>(std::move(sound))) {}

private:
    AudioSource& source;
};

class ASW_SectorPointSource final : public ASW_SectorAudioSource {
public:
    explicit ASW_SectorPointSource(std::string clip) : ASW_SectorAudioSource({.Clip = std::move(clip)}) {}
};

// For a sound that carries across the whole level.
class ASW_SectorPropagationSource final : public ASW_SectorAudioSource {
public:
    explicit ASW_SectorPropagationSource(std::string clip)
        : ASW_SectorAudioSource({.Clip = std::move(clip), .MinDistance = 15, .MaxDistance = 300}) {}
};

}  // namespace Tavrin::Ostra::Client
