#include "engine/animation/motion.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SmallestWeight = 0.01F;

// A point's influence is 1 on the point and falls to 0 at each of the others. On a line that is linear blending. The
// least over the others is the same in any order, and so is whether it falls under the smallest weight.
float Influence(std::span<const Motion::Way> ways, glm::vec2 point, glm::vec2 at) {
    float influence = 1;
    const glm::vec2 offset = at - point;
    for (const Motion::Way& way : ways) {
        if (way.LengthSquared > 0)
            influence = std::min(influence, 1 - glm::dot(offset, way.Toward) / way.LengthSquared);
        if (influence < SmallestWeight) return 0;
    }
    return influence;
}

}  // namespace

void ClipMix::Clear() {
    Clips.clear();
    Choices = 0;
}

float ClipMix::Length() const {
    float length = 0;
    float weight = 0;
    for (const WeightedClip& part : Clips) {
        if (part.Clip->Length <= 0) continue;
        length += part.Clip->Length * part.Weight;
        weight += part.Weight;
    }
    return weight > 0 ? length / weight : 0;
}

void Motion::Connect() {
    Ways.clear();
    for (const glm::vec2& point : Points) {
        std::vector<Way>& ways = Ways.emplace_back();
        for (const glm::vec2& other : Points) {
            const glm::vec2 toOther = other - point;
            ways.push_back({toOther, glm::dot(toOther, toOther)});
        }
        std::ranges::sort(ways, {}, &Way::LengthSquared);
    }
}

void Motion::AddTo(ClipMix& mix, std::span<const float> parameters, float weight) const {
    if (Type == Kind::Clip) {
        if (Clip) mix.Clips.push_back({Clip, weight});
        return;
    }

    const glm::vec2 at(parameters[ParameterX], ParameterY ? parameters[*ParameterY] : 0);
    if (Type == Kind::Choice) {
        const auto chosen = static_cast<std::size_t>(std::ranges::find(Points, at) - Points.begin());
        mix.Choices = std::max(mix.Choices, chosen + 1);
        Children[chosen].AddTo(mix, parameters, weight);
        return;
    }

    const std::size_t first = mix.Clips.size();
    float total = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const float influence = Influence(Ways.at(i), Points[i], at);
        if (influence > 0) Children[i].AddTo(mix, parameters, weight * influence);
        total += influence;
    }
    for (WeightedClip& part : std::span(mix.Clips).subspan(first)) part.Weight /= total;
}

}  // namespace engine
