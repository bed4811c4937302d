// What an animator state plays: a clip, a blend of motions, or one of several chosen by a parameter.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/clip_set.h"

namespace engine {

struct WeightedClip {
    const AnimationClip* Clip = nullptr;
    float Weight = 0;
};

// The clips that a motion comes to for some parameter values.
struct ClipMix {
    std::vector<WeightedClip> Clips;
    // Tells apart mixes whose choices fell differently.
    std::size_t Choices = 0;

    void Clear();
    // The weighted mean over the clips that are no mere poses.
    float Length() const;
};

struct Motion {
    enum class Kind { Clip, Choice, Blend };

    // From a blend's point to another, with its length squared.
    struct Way {
        glm::vec2 Toward{0};
        float LengthSquared = 0;
    };

    Kind Type = Kind::Clip;
    const AnimationClip* Clip = nullptr;
    int ParameterX = 0;
    std::optional<int> ParameterY = {};
    // Each child has its point; a choice has one more child, for every other value.
    std::vector<glm::vec2> Points = {};
    std::vector<Motion> Children = {};
    // A blend's ways from each point to the others, nearest first, made by Connect once the points are set. A point
    // loses its influence mostly at a near neighbour, so the nearest are looked at first.
    std::vector<std::vector<Way>> Ways = {};

    void Connect();
    void AddTo(ClipMix& mix, std::span<const float> parameters, float weight = 1) const;
};

}  // namespace engine
