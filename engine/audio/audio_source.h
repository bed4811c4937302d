// Plays one sound from its node, for as long as the node is active.
#pragma once

#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioSource final : public Component {
public:
    explicit AudioSource(Sound sound);

    // An effect may overlap its own last playing, but not the one before. Music starts over.
    void Play();
    void Stop();
    bool IsPlaying() const { return mixer.IsPlaying(voice); }

    float Volume() const { return sound.Volume; }
    // Music follows at once, an effect from its next playing.
    void SetVolume(float volume);

private:
    void OnDisabled() override { Stop(); }

    AudioMixer& mixer;
    Sound sound;
    AudioMixer::Voice voice;
    AudioMixer::Voice earlier;
};

}  // namespace engine
