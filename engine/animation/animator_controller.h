// The rules by which parameters pick a model's clips. assets/animators/README.md describes the file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/data/json_value.h"

namespace engine {

struct AnimatorParameter {
    std::string Name;
    float Default = 0;
    bool IsTrigger = false;
};

// A fixed number, or the value of a parameter.
struct AnimatorValue {
    float Constant = 1;
    std::optional<int> Parameter = {};

    float Get(std::span<const float> parameters) const { return Parameter ? parameters[*Parameter] : Constant; }
};

struct AnimatorCondition {
    enum class Test { Equal, Different, Greater, Less };

    int Parameter = 0;
    Test Comparison = Test::Equal;
    float Value = 0;

    bool Holds(std::span<const float> parameters) const;
};

struct AnimatorState {
    struct Event {
        std::string Name;
        float Phase = 0;
    };

    std::string Name;
    engine::Motion Motion;
    std::vector<AnimatorCondition> When;
    // A trigger is 1 for one update only, so it too starts a one-shot by changing.
    std::optional<int> StartedBy;
    bool Loops = true;
    AnimatorValue Speed;
    float Fade = 0;
    std::vector<Event> Events;
    Json Behaviour;
};

struct AnimatorLayer {
    std::vector<AnimatorState> States;
    // The channels that the layer may move, in rising order.
    std::vector<int> Channels;
    AnimatorValue Weight;
    bool Additive = false;
};

struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;

    // The result points into the clip set. Throws on a clip, node or parameter that does not exist.
    static AnimatorController Read(const Json& file, const ClipSet& clips);

    std::optional<int> FindParameter(std::string_view name) const;
};

}  // namespace engine
