// The picture that a camera drew last, and all that decided its pixels, so that a view in which nothing has changed
// is copied back onto the screen rather than drawn anew: on a software renderer the lobby's backdrop costs more than
// the rest of its frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/material.h"

namespace engine {

class Shader;

// One mesh as a view drew it.
struct DrawnMesh {
    std::uint64_t Mesh = 0;
    std::uint64_t Outline = 0;
    Mat4 Model{1};
    engine::Material Material;
    float Sunlight = 1;
    // Where its rows lie in the view's list of bones.
    std::size_t FirstBone = 0;
    std::size_t Bones = 0;

    bool operator==(const DrawnMesh&) const = default;
};

// What one camera's view showed, in the order in which it was drawn.
struct DrawnView {
    ViewRect Pixels;
    Vec2 DepthRange{0};
    Mat4 ViewProjection{1};
    Atmosphere Air;
    Mat4 Grading{1};
    bool Sky = false;
    bool Flare = false;
    std::vector<DrawnMesh> Meshes;
    std::vector<Vec4> Bones;

    bool operator==(const DrawnView&) const = default;
};

class KeptPicture {
public:
    // A picture is kept only of what is drawn with one sample a pixel, or it would lose its smoothing.
    static bool CanKeep();

    // Whether it holds a picture of exactly this view.
    bool Shows(const DrawnView& view) const;
    // Copies what has just been drawn of the view, in its viewport, from the framebuffer being drawn on.
    void Take(DrawnView view);
    // Puts the picture back in the viewport of its view, on the framebuffer being drawn on.
    void Draw(Shader& shader) const;
    // Lets go of the pixels.
    void Forget();

private:
    DrawnView shown;
    bool taken = false;
    Vec2 size{0};
    GlObject pixels{GlObject::Kind::Texture};
};

}  // namespace engine
