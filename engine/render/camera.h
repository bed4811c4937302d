// Draws the layers that it is given, as seen along its node's z axis, into a part of the screen.
#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/scene/node.h"

namespace engine {

// Measured from the lower left corner.
struct ViewRect {
    float X = 0;
    float Y = 0;
    float Width = 1;
    float Height = 1;

    bool operator==(const ViewRect&) const = default;
};

class Camera final : public Component {
public:
    // Vertical, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.1F;
    float FarClip = 900;
    LayerMask CullingMask = AllLayers;
    // Cameras draw in rising order, each over those before it.
    int Order = 0;
    // Without the sky, what earlier cameras drew shows through.
    bool DrawsSky = true;
    bool Flare = false;
    bool ColorGrading = false;
    // As shares of the screen. What lies outside the screen is cut off.
    ViewRect Viewport;
    // A light of its own for what only this camera shows, such as a model on a stand; the scene's otherwise.
    std::optional<Atmosphere> OwnLight;

    ViewRect PixelRect() const;
    float Aspect() const;
    Mat4 ViewProjection() const;

    // x and y are pixels with y up, or shares of the viewport. z is metres in front of the camera: behind it z is
    // negative, and x and y are mirrored.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    // The live camera that draws first, if there is one.
    static Camera* Main();

private:
    void OnEnabled() override;
};

}  // namespace engine
