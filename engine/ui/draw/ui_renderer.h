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

    void Record(std::span<Canvas* const> canvases);
    void Draw();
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
};

}  // namespace engine::ui
