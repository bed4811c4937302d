// The sky, fog, light and colour grading of a scene. Of several live ones, the last to be enabled holds.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Json;

struct Atmosphere {
    Vec3 Zenith{0.26F, 0.48F, 0.78F};
    Vec3 Horizon{0.76F, 0.83F, 0.88F};
    Vec3 Ground{0.36F, 0.35F, 0.33F};
    Vec3 FogColor = Horizon;
    float FogStart = 40;
    float FogEnd = 400;
    Vec3 ToSun = glm::normalize(Vec3(-0.4F, 0.7F, -0.6F));
    Vec3 SunColor{0.6F, 0.56F, 0.48F};
    Vec3 AmbientSky{0.66F, 0.69F, 0.75F};
    Vec3 AmbientGround{0.48F, 0.45F, 0.42F};
    // Exposure, tint, saturation and contrast in one.
    Mat4 Grading{1};

    // From sky {zenith, horizon, ground}, fog {color, start, end}, sun {direction (toward it), color},
    // ambient {sky, ground} and grading {exposure, contrast, saturation, tint}. Anything may be left out.
    static Atmosphere Read(const Json& json);
};

class Environment final : public Component {
public:
    explicit Environment(const engine::Atmosphere& atmosphere) : Atmosphere(atmosphere) {}

    engine::Atmosphere Atmosphere;

private:
    void OnEnabled() override;
};

}  // namespace engine
