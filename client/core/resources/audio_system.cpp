/*
 * Ties the lobby's music source and the mixer's mono switch to the player's settings. The source
 * is made along with the system, so Init finds it ready; from then on the settings drive volume
 * and mode, while PlayMusic and StopMusic start and halt the clip. Deinit ends the subscriptions,
 * not the music.
 */
#include "client/core/resources/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/reactive/loop.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(AudioSystem, [](const GameSystemContext& game) {
    return std::make_unique<AudioSystem>(
        game.Scene.AddChild("Music").Add<AudioSource>(Sound{.Clip = "sounds/lobby_music", .IsMusic = true}));
});

AudioSystem::AudioSystem(AudioSource& musicSource) : musicSource(musicSource) {}

AudioMode AudioSystem::BestLocalAudioMode() {
    return Loop::Service<AudioMixer>().IsDeviceStereo() ? AudioMode::Stereo : AudioMode::Mono;
}

void AudioSystem::Init(IGameSystemLocator& locator) {
    const auto& settings = locator.GetSystem<UserLocalSettingsSystem>();
    disposable += Merge(settings.MusicLevel, settings.IsMusicAllowed).Subscribe([this, &settings] {
        musicSource->SetVolume(settings.IsMusicAllowed.Get() ? settings.MusicLevel.Get() : 0);
    });
    disposable += settings.AudioMode.Subscribe([](AudioMode mode) {
        // Auto becomes Stereo or Mono here, so it passes the check below; a value outside the
        // enum, such as 7, leaves the mixer as it was.
        if (mode == AudioMode::Auto) mode = BestLocalAudioMode();
        if (mode == AudioMode::Mono || mode == AudioMode::Stereo) {
            Loop::Service<AudioMixer>().SetMono(mode == AudioMode::Mono);
        }
    });
}

void AudioSystem::PlayMusic() {
    musicSource->Play();
}

void AudioSystem::StopMusic() {
    musicSource->Stop();
}

}  // namespace Tavrin::Ostra::Client
