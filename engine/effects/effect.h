// What a particle effect gives off when it plays. assets/effects/README.md describes the file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite_source.h"

namespace engine {

struct Emitter {
    enum class Facing { Camera, Velocity, Surface };
    struct Range {
        float Low = 0;
        float High = 0;
    };

    Sprite Shape = Sprite::Glow;
    Facing Faces = Facing::Camera;
    bool Additive = false;
    int Count = 1;
    Range Delay, Life, Offset, Radius, Cone, Speed, Drag, Gravity, Size, Grow, Stretch, Spin;
    // Never empty.
    std::vector<Color> Colors;
};

struct Effect {
    std::vector<Emitter> Emitters;
    bool Upright = false;
    // A camera nearer than this many metres does not see it.
    float Clearance = 0;
    // Seconds until the last particle is gone.
    float Length = 0;

    static std::shared_ptr<Effect> Load(const std::string& path);
};

}  // namespace engine
