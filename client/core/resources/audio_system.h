// Plays the lobby's music at the player's level, and keeps the speakers in the mode the player chose.
#pragma once

#include "client/core/persistence/user_local_settings_system.h"

namespace engine {
class AudioSource;
}

namespace Tavrin::Ostra::Client {

class AudioSystem final : public IGameSystem {
public:
    explicit AudioSystem(AudioSource& musicSource);

    static AudioMode BestLocalAudioMode();

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    // While music is not allowed it plays at volume 0.
    void PlayMusic();
    void StopMusic();

private:
    Handle<AudioSource> musicSource;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
