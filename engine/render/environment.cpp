/*
 * Reads a scene's atmosphere from JSON over built-in defaults and folds its colour grading into
 * one matrix. An enabled component registers its atmosphere with the render world.
 */
#include "engine/render/environment.h"

#include "engine/render/json_values.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

void ReadRgb(const Json& json, Vec3& rgb) {
    if (!json.IsNull()) rgb = ReadColor(json).ToVec4();
}

Mat4 ReadGrading(const Json& json) {
    constexpr Vec3 Luminance(0.299F, 0.587F, 0.114F);
    const float saturation = ReadFloat(json["saturation"], 1);
    const float contrast = ReadFloat(json["contrast"], 1);
    const Vec3 gain = Vec3(ReadColor(json["tint"]).ToVec4()) * ReadFloat(json["exposure"], 1);

    Mat4 grading(1);
    for (int channel = 0; channel < 3; ++channel) {
        // The column read here is still the identity's, so saturation 1 keeps the channel and 0
        // spreads its luminance weight evenly as grey.
        const Vec3 saturated = glm::mix(Vec3(Luminance[channel]), Vec3(grading[channel]), saturation);
        grading[channel] = Vec4(saturated * gain[channel] * contrast, 0);
    }
    // Keeps mid-grey fixed under contrast: at 1.2 the offset is -0.1, and 0.5 * 1.2 - 0.1 is 0.5
    // again.
    grading[3] = Vec4(Vec3((1 - contrast) / 2), 1);
    return grading;
}

}  // namespace

Atmosphere Atmosphere::Read(const Json& json) {
    Atmosphere air;
    ReadRgb(json["sky"]["zenith"], air.Zenith);
    ReadRgb(json["sky"]["horizon"], air.Horizon);
    ReadRgb(json["sky"]["ground"], air.Ground);
    // When left out, this stays the built-in horizon colour, even if another horizon was read
    // above.
    ReadRgb(json["fog"]["color"], air.FogColor);
    air.FogStart = ReadFloat(json["fog"]["start"], air.FogStart);
    air.FogEnd = ReadFloat(json["fog"]["end"], air.FogEnd);
    air.ToSun = Normalized(ReadVec3(json["sun"]["direction"], air.ToSun));
    ReadRgb(json["sun"]["color"], air.SunColor);
    ReadRgb(json["ambient"]["sky"], air.AmbientSky);
    ReadRgb(json["ambient"]["ground"], air.AmbientGround);
    air.Grading = ReadGrading(json["grading"]);
    return air;
}

void Environment::OnEnabled() {
    whileEnabled += RenderWorld::Get().Environments.Add(*this);
}

}  // namespace engine
