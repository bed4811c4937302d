/*
 * Advance picks the state for this update, starts a new playback when the state or its choice of
 * clips changes, and moves all playbacks on in time. Apply then mixes their clips, newest first,
 * and lays the result over the pose. Applies fills the shared candidate mix, which Advance swaps
 * into the newest playback, so a running blend follows its parameters.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <ranges>

namespace engine {
namespace {

using Property = AnimationChannel::Property;

// The quaternion's constructor takes w first, while channels store it last.
glm::quat AsRotation(glm::vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

// A rotation and its negative are the same, but only those on one side average well.
glm::vec4 OnSideOf(glm::vec4 value, glm::vec4 reference) {
    return glm::dot(value, reference) < 0 ? -value : value;
}

// Adds the value's offset from rest to the base: with rest 1 and value 1.5, a base of 3 becomes
// 3.5. For rotations the conjugate undoes the rest, which needs unit length.
glm::vec4 Added(const AnimationChannel& channel, glm::vec4 base, glm::vec4 value) {
    if (channel.Moves != Property::Rotation) return base + value - channel.Rest;
    const glm::quat sum = AsRotation(base) * glm::conjugate(AsRotation(channel.Rest)) * AsRotation(value);
    return {sum.x, sum.y, sum.z, sum.w};
}

bool Passed(float mark, float from, float to, bool loops) {
    // The start counts and the end does not, so a mark that one update stops on is raised by the
    // next. From 0.9 to 1.1 a mark at 0 gives 2 > 1 and is passed.
    if (loops) return std::ceil(to - mark) > std::ceil(from - mark);
    // Here the end of the clip counts too, or a mark at 1 would never be raised. Once from is 1,
    // nothing is raised again.
    return from <= mark && from < 1 && (mark < to || to >= 1);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, const ClipSet& clips)
    : layer(&layer), clips(&clips), sums(clips.Channels.size()) {}

void LayerPlayer::Advance(const AnimatorInput& input, AnimatorNews& news) {
    // Parameters may have changed since the last update, so no earlier answer of Applies holds.
    candidateOf = nullptr;
    const AnimatorState* started = FindStarted(input);
    const AnimatorState* next = started ? started : FindContinuing(input);
    // A started state begins anew even if it is already playing. The check for empty gives even a
    // layer with no state a playback, which back() relies on.
    if (started || playbacks.empty() || next != State()) {
        FadeTo(next, 0);
        if (next) news.Entered.push_back(next);
    } else if (next && candidate.Choices != playbacks.back().Mix.Choices) {
        // The same state with other clips keeps its phase, so a walk that is 0.4 through goes on
        // at 0.4 in the other walk.
        FadeTo(next, playbacks.back().Phase);
    }
    if (next) std::swap(playbacks.back().Mix, candidate);
    candidateOf = nullptr;
    KeepTime(input, news);
}

// Leaves the state's clips in the candidate.
bool LayerPlayer::Applies(const AnimatorState& state, const AnimatorInput& input) {
    if (&state == candidateOf) return true;
    const auto holds = [&](const AnimatorCondition& condition) { return condition.Holds(input.Parameters); };
    if (!std::ranges::all_of(state.When, holds)) return false;
    candidate.Clear();
    state.Motion.AddTo(candidate, input.Parameters);
    // A state whose motion comes to no clips doesn't apply, and the search goes on to the next
    // one.
    candidateOf = candidate.Clips.empty() ? nullptr : &state;
    return candidateOf != nullptr;
}

const AnimatorState* LayerPlayer::FindStarted(const AnimatorInput& input) {
    for (const AnimatorState& state : layer->States) {
        if (!state.StartedBy) {
            // Order is priority: a one-shot listed after a standing state that applies can't
            // start.
            if (Applies(state, input)) return nullptr;
        } else if (input.Parameters[*state.StartedBy] != input.Previous[*state.StartedBy] && Applies(state, input)) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorState* LayerPlayer::FindContinuing(const AnimatorInput& input) {
    for (const AnimatorState& state : layer->States) {
        // A one-shot can go on only while it is the current state and unfinished.
        const bool available = !state.StartedBy || (&state == State() && playbacks.back().Phase < 1);
        if (available && Applies(state, input)) return &state;
    }
    return nullptr;
}

void LayerPlayer::FadeTo(const AnimatorState* state, float phase) {
    constexpr float FadeOut = 0.12F;
    // The first playback has nothing to fade from, so it is fully present at once.
    const float presence = playbacks.empty() ? 1 : 0;
    playbacks.push_back({.State = state, .Phase = phase, .Fade = state ? state->Fade : FadeOut, .Presence = presence});
}

void LayerPlayer::KeepTime(const AnimatorInput& input, AnimatorNews& news) {
    for (Playback& playback : playbacks) {
        playback.Presence = playback.Fade > 0 ? std::min(playback.Presence + input.DeltaTime / playback.Fade, 1.F) : 1;
        if (!playback.State) continue;

        const AnimatorState& state = *playback.State;
        const float length = playback.Mix.Length();
        const float from = playback.Phase;
        // Phase is a fraction of the length: 0.02 s at speed 1.5 in a 0.6 s mix adds 0.05. A mix
        // of mere poses has length 0 and goes straight to the end.
        const float to = length > 0 ? from + input.DeltaTime * state.Speed.Get(input.Parameters) / length : 1;
        playback.Phase = state.Loops ? to - std::floor(to) : to;
        playback.Phase = std::isfinite(playback.Phase) ? std::clamp(playback.Phase, 0.F, 1.F) : 1;
        // Playbacks that are fading out keep moving but raise no events.
        if (&playback != &playbacks.back()) continue;
        for (const AnimatorState::Event& event : state.Events) {
            if (Passed(event.Phase, from, to, state.Loops)) news.Events.push_back(&event);
        }
    }

    // Finds the newest playback that is fully present and drops those before it, which it hides.
    // If there is none, base() is begin() and all stay.
    const auto covering = std::ranges::find(playbacks | std::views::reverse, 1.F, &Playback::Presence);
    if (covering.base() != playbacks.begin()) playbacks.erase(playbacks.begin(), std::prev(covering.base()));
}

void LayerPlayer::Apply(std::span<glm::vec4> pose, std::span<const float> parameters) {
    if (playbacks.size() == 1 && !State()) return;

    std::ranges::fill(sums, Sum{});
    float uncovered = std::clamp(layer->Weight.Get(parameters), 0.F, 1.F);
    for (const Playback& playback : playbacks | std::views::reverse) {
        // Each playback takes its share of what newer ones left: a newest at presence 0.5 takes
        // half, and a full one before it the rest. One without a state adds no clips, so its share
        // stays with the layers beneath.
        const float weight = uncovered * glm::smoothstep(0.F, 1.F, playback.Presence);
        uncovered -= weight;
        for (const WeightedClip& part : playback.Mix.Clips)
            Accumulate(*part.Clip, playback.Phase, weight * part.Weight);
    }

    for (const int index : layer->Channels) {
        const Sum& sum = sums[index];
        if (sum.Weight <= 0) continue;
        const AnimationChannel& channel = clips->Channels[index];
        const glm::vec4 beneath = layer->Additive ? channel.Rest : pose[index];
        // What the clips leave short of full weight is filled from beneath. Averaged rotations are
        // shorter than 1, hence the normalizing.
        const glm::vec4 value = channel.Moves == Property::Rotation
                                    ? glm::normalize(sum.Value + OnSideOf(beneath, sum.Value) * (1 - sum.Weight))
                                    : sum.Value + beneath * (1 - sum.Weight);
        pose[index] = layer->Additive ? Added(channel, pose[index], value) : value;
    }
}

void LayerPlayer::Accumulate(const AnimationClip& clip, float phase, float weight) {
    for (const AnimationClip::Track& track : clip.Tracks) {
        glm::vec4 value = track.Keys.front();
        if (const std::size_t last = track.Keys.size() - 1; last > 0) {
            const float position = phase * static_cast<float>(last);
            // Stopping one short of the last key keeps key + 1 in range at phase 1. With 31 keys,
            // phase 0.55 is position 16.5, halfway between keys 16 and 17.
            const std::size_t key = std::min(static_cast<std::size_t>(position), last - 1);
            value = glm::mix(track.Keys[key], track.Keys[key + 1], position - static_cast<float>(key));
        }
        Sum& sum = sums[track.Channel];
        // The first rotation meets a sum of zeros and keeps its sign; later ones turn to its side.
        if (clips->Channels[track.Channel].Moves == Property::Rotation) value = OnSideOf(value, sum.Value);
        sum.Value += value * weight;
        sum.Weight += weight;
    }
}

}  // namespace engine
