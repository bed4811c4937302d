// Plays sounds, each as loud and as far to one side as its place is from the listener. A service of the loop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

struct Mix_Chunk;

namespace engine {

// The ears. The one enabled last counts; without any, every sound is heard as if it had no place.
class AudioListener final : public Component {
    void OnEnabled() override;
};

struct Sound {
    // A resource path, as "sounds/explosion".
    std::string Clip;
    float Volume = 1;
    // Music repeats, and is not an effect.
    bool IsMusic = false;
    // In metres: within the first it is at full volume, beyond the second silent.
    float MinDistance = 6;
    float MaxDistance = 120;
};

// Until a device is opened, and on a machine without one, it does nothing.
class AudioMixer {
public:
    // One playing of a sound. It stays safe to use after the sound has ended.
    struct Voice {
        int Channel = -1;
        std::uint64_t Serial = 0;
    };

    struct Gains {
        float Left;
        float Right;
    };

    AudioMixer();
    ~AudioMixer();

    void OpenDevice();
    bool IsDeviceStereo() const { return deviceChannels != 1; }
    // Whatever is playing plays on.
    void SetMono(bool value);

    // Scales every effect that starts from now on.
    float EffectsVolume = 1;

    Voice Play(const Sound& sound, std::optional<Vec3> position = std::nullopt);
    bool IsPlaying(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    // Quickly enough to make room, slowly enough not to click.
    void FadeOut(Voice voice);

    // How loud each ear would hear it, from 0 to 1.
    Gains GainsOf(const Sound& sound, std::optional<Vec3> position) const;

    // The decoded clips are kept within a budget: past it, those played longest ago and not playing now are let go,
    // and read again when next played. The lobby's music alone takes most of it, and a battle's sounds the rest.
    static constexpr std::size_t ClipBudget = std::size_t{16} << 20;
    void KeepClipsWithin(std::size_t bytes);
    bool HoldsClip(const std::string& clip) const;
    std::size_t ClipBytes() const { return clipBytes; }

private:
    friend class AudioListener;

    struct Clip {
        // Null for a clip that could not be read, which is remembered so as to be complained of once.
        std::shared_ptr<Mix_Chunk> Chunk;
        std::uint64_t LastPlayed = 0;
    };

    Mix_Chunk* Load(const std::string& clip);
    bool IsSounding(const Mix_Chunk& chunk) const;

    bool audioStarted = false;
    int deviceChannels = 0;
    bool mono = false;
    Handle<AudioListener> listener;
    std::map<std::string, Clip> clips;
    std::size_t clipBytes = 0;
    std::size_t clipBudget = ClipBudget;
    std::uint64_t plays = 0;
    std::vector<std::uint64_t> serialsByChannel;
    std::uint64_t serials = 0;
};

}  // namespace engine
