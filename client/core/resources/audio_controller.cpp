/*
 * Sets the mixer's effects volume from the player's level and permission, and reads it back from
 * that same mixer, so the controller stores no volume.
 */
#include "client/core/resources/audio_controller.h"

#include "client/core/persistence/user_local_settings_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void AudioController::Init(const UserLocalSettingsSystem& localSettingsSystem) {
    const auto& level = localSettingsSystem.FXLevel;
    const auto& allowed = localSettingsSystem.IsFXAllowed;
    // The callback keeps references into the settings system, which must therefore outlive this
    // subscription; Deinit ends it.
    whileAlive += Merge(level, allowed).Subscribe([&level, &allowed] {
        Loop::Service<AudioMixer>().EffectsVolume = allowed.Get() ? level.Get() : 0;
    });
}

float AudioController::MasterVolume() const {
    return Loop::Service<AudioMixer>().EffectsVolume;
}

}  // namespace Tavrin::Ostra::Client
