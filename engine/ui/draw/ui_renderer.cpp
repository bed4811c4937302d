#include "engine/ui/draw/ui_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/gpu/screen.h"

namespace engine::ui {
namespace {

void Describe(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): this is how OpenGL takes an offset.
    const auto* const start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), start);
}

}  // namespace

void UiRenderer::Record(std::span<Canvas* const> canvases) {
    // A drawing that will be made again stops where the atlas is full.
    const auto paint = [&](bool last) {
        list.Vertices.clear();
        list.Batches.clear();
        Painter painter(atlas, list, !last);
        for (Canvas* canvas : canvases) painter.PaintCanvas(*canvas);
    };
    // A full atlas starts again, and one that grew hands out texels by its new size; a page that starts again may
    // still grow as it fills.
    constexpr int MostAgain = 2;
    paint(false);
    for (int again = 0; again < MostAgain; ++again) {
        const bool grown = atlas.TakeGrown();
        if (atlas.HasOverflowed()) {
            atlas.Clear();
        } else if (!grown) {
            break;
        }
        paint(again + 1 == MostAgain);
    }
    atlas.Recorded();
    uploaded = false;
    // Both at once, and before the world's first frame links its programs and lets the compiler go: linked after
    // that, these two would take the compiler up again for as long as it waits for more.
    if (list.Batches.empty()) return;
    textured.Prepare();
    plain.Prepare();
}

bool UiRenderer::Age(std::span<const Canvas* const> shown) {
    return atlas.Age(shown);
}

void UiRenderer::BindVertices() {
    buffer.Create();
    const bool fresh = vertexArray.Create();
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    if (fresh) {
        Describe(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, Position));
        Describe(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, Uv));
        Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Tint));
    }
    if (!std::exchange(uploaded, true) || fresh) {
        const auto bytes = static_cast<GLsizeiptr>(list.Vertices.size() * sizeof(DrawList::Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, list.Vertices.data(), GL_STREAM_DRAW);
    }
}

void UiRenderer::Draw() {
    // What the recording set going on other threads goes in before anything of it is shown.
    atlas.TakeUnpacked();
    if (list.Batches.empty()) return;
    // A new window, whose list was not recorded again, links both here.
    textured.Prepare();
    plain.Prepare();
    glViewport(0, 0, Screen::Width(), Screen::Height());
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(test);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    BindVertices();
    if (nearest.Create()) {
        glSamplerParameteri(nearest.Name(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest.Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(nearest.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    for (const DrawList::Batch& batch : list.Batches) {
        Shader& shader = batch.Source ? textured : plain;
        shader.Use();
        shader.Set("screenSize", Screen::Size());
        if (batch.Source) {
            batch.Source->Bind();
            glBindSampler(0, batch.OnTexels ? nearest.Name() : 0);
        }
        batch.Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
        Screen::CountDrawCall(batch.Count / 3);
    }
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine::ui
