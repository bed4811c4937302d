/*
 * Plays one sound through the shared mixer, remembering its last two voices so that a new playing
 * can overlap the previous one.
 */
#include "engine/audio/audio_source.h"

#include "engine/reactive/loop.h"

namespace engine {

AudioSource::AudioSource(Sound sound) : mixer(Loop::Service<AudioMixer>()), sound(std::move(sound)) {}

void AudioSource::Play() {
    if (!IsLive()) return;
    if (sound.IsMusic) Stop();
    // On a third playing the first voice fades out, while the second moves to earlier and sounds
    // on.
    mixer.FadeOut(std::exchange(earlier, voice));
    voice = mixer.Play(sound, sound.IsMusic ? std::nullopt : std::optional(GetNode().Position()));
}

void AudioSource::Stop() {
    mixer.Stop(earlier);
    mixer.Stop(voice);
}

void AudioSource::SetVolume(float volume) {
    sound.Volume = volume;
    if (sound.IsMusic) mixer.SetVolume(voice, volume);
}

}  // namespace engine
