// Plays one layer of an animator: picks its state, keeps time, cross-fades and lays the result over a pose.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

struct AnimatorInput {
    std::span<const float> Parameters;
    // The values after the previous update, with triggers back at 0.
    std::span<const float> Previous;
    float DeltaTime = 0;
};

// What an update has to tell the game once every layer is done.
struct AnimatorNews {
    std::vector<const AnimatorState*> Entered;
    std::vector<const AnimatorState::Event*> Events;
};

class LayerPlayer {
public:
    LayerPlayer(const AnimatorLayer& layer, const ClipSet& clips);

    void Advance(const AnimatorInput& input, AnimatorNews& news);
    void Apply(std::span<glm::vec4> pose, std::span<const float> parameters);
    const AnimatorState* State() const { return playbacks.empty() ? nullptr : playbacks.back().State; }

private:
    // Without a state it stands for the layers beneath.
    struct Playback {
        const AnimatorState* State = nullptr;
        ClipMix Mix = {};
        float Phase = 0;
        float Fade = 0;
        float Presence = 1;
    };
    struct Sum {
        glm::vec4 Value{0};
        float Weight = 0;
    };

    bool Applies(const AnimatorState& state, const AnimatorInput& input);
    const AnimatorState* FindStarted(const AnimatorInput& input);
    const AnimatorState* FindContinuing(const AnimatorInput& input);
    void FadeTo(const AnimatorState* state, float phase);
    void KeepTime(const AnimatorInput& input, AnimatorNews& news);
    void Accumulate(const AnimationClip& clip, float phase, float weight);

    const AnimatorLayer* layer;
    const ClipSet* clips;
    // The oldest first; each fades in over those before it.
    std::vector<Playback> playbacks;
    ClipMix candidate;
    // The state whose clips the candidate holds, in this update: the search for a state that starts and then the one
    // for a state that goes on mostly end at the same one.
    const AnimatorState* candidateOf = nullptr;
    std::vector<Sum> sums;
};

}  // namespace engine
