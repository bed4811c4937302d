#include "engine/render/kept_picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/render/gpu/image.h"
#include "engine/render/gpu/screen.h"
#include "engine/render/gpu/shader.h"

namespace engine {
namespace {

GLint Bound(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return name;
}

}  // namespace

bool KeptPicture::CanKeep() {
    return Bound(GL_SAMPLE_BUFFERS) == 0;
}

bool KeptPicture::Shows(const DrawnView& view) const {
    return taken && pixels.IsCurrent() && view == shown;
}

void KeptPicture::Take(DrawnView view) {
    // As large as the screen up to the far corner of the view, so that its pixels lie where they were drawn.
    const auto x = static_cast<GLint>(view.Pixels.X);
    const auto y = static_cast<GLint>(view.Pixels.Y);
    const auto width = static_cast<GLsizei>(view.Pixels.Width);
    const auto height = static_cast<GLsizei>(view.Pixels.Height);
    const bool fresh = pixels.Create();
    glBindTexture(GL_TEXTURE_2D, pixels.Name());
    if (fresh || size != Vec2(x + width, y + height)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, x + width, y + height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        size = Vec2(x + width, y + height);
    }
    // Read back and sent again, a strip at a time so that no second picture is held: a copy inside the library
    // would build a copying program of its own, which costs more memory than the picture.
    constexpr GLsizei StripRows = 64;
    std::vector<Pixel> strip(static_cast<std::size_t>(width) * StripRows);
    const GLint reading = Bound(GL_READ_FRAMEBUFFER_BINDING);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Bound(GL_DRAW_FRAMEBUFFER_BINDING));
    for (GLsizei row = 0; row < height; row += StripRows) {
        const GLsizei rows = std::min(StripRows, height - row);
        glReadPixels(x, y + row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    shown = std::move(view);
    taken = true;
}

void KeptPicture::Draw(Shader& shader) const {
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    shader.Use();
    glBindTexture(GL_TEXTURE_2D, pixels.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Screen::CountDrawCall(1);
    if (depthTest) glEnable(GL_DEPTH_TEST);
}

void KeptPicture::Forget() {
    pixels.Release();
    shown = {};
    taken = false;
    size = Vec2(0);
}

}  // namespace engine
