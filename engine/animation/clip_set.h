// The animation clips of one model, and the nodes that they move.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One animated property of one node. Values are (x, y, z, w), so that positions and rotations blend alike.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale };

    int Node = 0;
    Property Moves = Property::Position;
    glm::vec4 Rest{0};
};

struct AnimationClip {
    static constexpr float KeysPerSecond = 30;

    // Keys are spread evenly over the clip, so sampling needs no search. A still track has a single one.
    struct Track {
        int Channel = 0;
        std::vector<glm::vec4> Keys;
    };

    std::string Name;
    float Length = 0;
    std::vector<Track> Tracks;
};

struct ClipSet {
    struct Joint {
        std::string Name;
        std::optional<int> Parent;
    };

    std::vector<Joint> Nodes;
    std::vector<AnimationChannel> Channels;
    std::vector<AnimationClip> Clips;

    const AnimationClip* Find(std::string_view name) const {
        for (const AnimationClip& clip : Clips) {
            if (clip.Name == name) return &clip;
        }
        return nullptr;
    }
};

}  // namespace engine
