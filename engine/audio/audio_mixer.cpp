#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <span>
#include <vector>

#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 512;
constexpr int Voices = 48;
constexpr int FadeMillis = 40;
constexpr float Inaudible = 0.004F;
// How much of a sound that is straight to one side the other ear misses.
constexpr float PanDepth = 0.75F;

int ToMixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

// Runs on the device's thread.
void FoldToMono(void* /*unused*/, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        samples[left] = samples[left + 1] = static_cast<Sint16>((samples[left] + samples[left + 1]) / 2);
    }
}

// The sound library of Linux writes a line to the standard error for each card and device that it tries and does not
// find, nine on a machine without a sound card. Its complaints are kept here instead, and the last one stands in the
// one line that says the sound is off.
std::string& LastDriverComplaint() {
    static std::string complaint;
    return complaint;
}

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library calls it with a format of its own and the arguments for it.
void KeepDriverComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* format, ...) {
    std::array<char, 256> text{};
    va_list arguments;
    va_start(arguments, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    LastDriverComplaint() = text.data();
}

// Before SDL loads the library, which is then the one already loaded.
void QuietenDriverComplaints() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(KeepDriverComplaint);
    }
}

}  // namespace

void AudioListener::OnEnabled() {
    Loop::Service<AudioMixer>().listener = this;
}

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() {
    if (deviceChannels != 0) {
        Mix_HaltChannel(-1);
        clips.clear();
        clipBytes = 0;
        Mix_CloseAudio();
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::OpenDevice() {
    if (deviceChannels != 0) return;
    // Once started, audio stays so until the end even without a device: stopping it waits on the driver's own thread,
    // up to a tenth of a second of the game's start.
    if (!audioStarted) QuietenDriverComplaints();
    audioStarted = audioStarted || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioStarted || Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        const std::string& complaint = LastDriverComplaint();
        Log(LogType::Log, fmt::format("AudioMixer: the sound is off: no sound device could be opened ({}{}{}).",
                                      SDL_GetError(), complaint.empty() ? "" : "; ", complaint));
        return;
    }
    serialsByChannel.resize(static_cast<std::size_t>(Mix_AllocateChannels(Voices)));
    SDL_AudioSpec device{};
    deviceChannels = SDL_GetDefaultAudioInfo(nullptr, &device, 0) == 0 && device.channels == 1 ? 1 : 2;
    SetMono(mono);
}

void AudioMixer::SetMono(bool value) {
    mono = value;
    if (deviceChannels != 0) Mix_SetPostMix(mono ? FoldToMono : nullptr, nullptr);
}

AudioMixer::Gains AudioMixer::GainsOf(const Sound& sound, std::optional<Vec3> position) const {
    const float volume = sound.Volume * (sound.IsMusic ? 1 : EffectsVolume);
    if (!position || !listener || !listener->IsLive()) return {volume, volume};

    const Node& ears = listener->GetNode();
    const Vec3 offset = *position - ears.Position();
    const float distance = std::max(glm::length(offset), sound.MinDistance);
    const float heard =
        volume * sound.MinDistance / distance * (1 - InverseLerp(sound.MinDistance, sound.MaxDistance, distance));
    // What is within arm's reach, like one's own weapon, is heard with both ears.
    const float side = glm::dot(ears.Right(), offset) / std::max(glm::length(offset), 2.0F) * PanDepth;
    return {heard * (1 - std::max(side, 0.0F)), heard * (1 + std::min(side, 0.0F))};
}

AudioMixer::Voice AudioMixer::Play(const Sound& sound, std::optional<Vec3> position) {
    if (deviceChannels == 0) return {};
    const auto [left, right] = GainsOf(sound, position);
    const float louder = std::max(left, right);
    if (louder < Inaudible && !sound.IsMusic) return {};
    Mix_Chunk* const clip = Load(sound.Clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!clip || channel < 0) return {};

    const auto share = [louder](float gain) {
        return static_cast<Uint8>(louder > 0 ? 255 * Share(gain, louder) : 255);
    };
    Mix_Volume(channel, ToMixerVolume(louder));
    Mix_SetPanning(channel, share(left), share(right));
    if (Mix_PlayChannel(channel, clip, sound.IsMusic ? -1 : 0) < 0) return {};
    return {channel, serialsByChannel[static_cast<std::size_t>(channel)] = ++serials};
}

bool AudioMixer::IsPlaying(Voice voice) const {
    return voice.Channel >= 0 && serialsByChannel[static_cast<std::size_t>(voice.Channel)] == voice.Serial &&
           Mix_Playing(voice.Channel) != 0;
}

void AudioMixer::SetVolume(Voice voice, float volume) {
    if (IsPlaying(voice)) Mix_Volume(voice.Channel, ToMixerVolume(volume));
}

void AudioMixer::Stop(Voice voice) {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.Channel);
}

void AudioMixer::FadeOut(Voice voice) {
    if (IsPlaying(voice)) Mix_FadeOutChannel(voice.Channel, FadeMillis);
}

Mix_Chunk* AudioMixer::Load(const std::string& clip) {
    const auto [entry, isNew] = clips.try_emplace(clip);
    Clip& held = entry->second;
    held.LastPlayed = ++plays;
    if (isNew) {
        if (const auto file = FindAsset(clip + ".wav")) held.Chunk = {Mix_LoadWAV(file->c_str()), Mix_FreeChunk};
        if (!held.Chunk) Log(LogType::Warning, fmt::format("AudioMixer: there is no sound '{}'.", clip));
        if (held.Chunk) {
            clipBytes += held.Chunk->alen;
            KeepClipsWithin(clipBudget);
        }
    }
    return held.Chunk.get();
}

bool AudioMixer::IsSounding(const Mix_Chunk& chunk) const {
    for (int channel = 0; channel < std::ssize(serialsByChannel); ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == &chunk) return true;
    }
    return false;
}

void AudioMixer::KeepClipsWithin(std::size_t bytes) {
    clipBudget = bytes;
    std::vector<std::map<std::string, Clip>::iterator> byAge;
    for (auto entry = clips.begin(); entry != clips.end(); ++entry) {
        if (entry->second.Chunk) byAge.push_back(entry);
    }
    std::ranges::sort(byAge, {}, [](const auto& entry) { return entry->second.LastPlayed; });
    for (const auto& entry : byAge) {
        if (clipBytes <= clipBudget) return;
        // The one being played now stays, as do those still sounding.
        if (entry->second.LastPlayed == plays || IsSounding(*entry->second.Chunk)) continue;
        clipBytes -= entry->second.Chunk->alen;
        clips.erase(entry);
    }
}

bool AudioMixer::HoldsClip(const std::string& clip) const {
    const auto found = clips.find(clip);
    return found != clips.end() && found->second.Chunk != nullptr;
}

}  // namespace engine
