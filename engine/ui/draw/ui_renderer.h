// Keeps the interface as a list of triangles and draws it over the world. A frame that changed nothing reuses the list.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/shader.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/painter.h"

namespace engine::ui {

class UiRenderer {
public:
    explicit UiRenderer(FontSet& fonts) : atlas(fonts) {}

    // Pictures and drawings that it shows for the first time may still be on their way when it returns.
    void Record(std::span<Canvas* const> canvases);
    // Waits for them, and puts them in, before the first triangle.
    void Draw();
    // Lets go of pictures that have been off the screen for a while. True when the list must be recorded anew.
    bool Age(std::span<const Canvas* const> shown);
    // True when pictures drawn before their reductions were done have been replaced, and the list must be made again.
    bool TakeReducedPictures() { return atlas.TakeReducedPictures(); }

private:
    void BindVertices();

    Atlas atlas;
    DrawList list;
    bool uploaded = false;
    Shader textured{"interface", {"TEXTURED"}};
    Shader plain{"interface"};
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject buffer{GlObject::Kind::Buffer};
    // For what is drawn texel for texel: a software renderer reads one texel where filtering reads four, and a GPU
    // fetches less.
    GlObject nearest{GlObject::Kind::Sampler};
};

}  // namespace engine::ui
