#include "engine/render/kept_picture.h"

#include <GLES3/gl3.h>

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
    return drawn && pixels.IsCurrent() && framebuffer.IsCurrent() && view == shown;
}

void KeptPicture::Redraw(DrawnView view, const std::function<void()>& draw) {
    // As large as the screen up to the far corner of the view, so that its pixels are drawn at the same places.
    const auto width = static_cast<GLsizei>(view.Pixels.X + view.Pixels.Width);
    const auto height = static_cast<GLsizei>(view.Pixels.Y + view.Pixels.Height);
    const GLint screen = Bound(GL_DRAW_FRAMEBUFFER_BINDING);
    const bool fresh = pixels.Create();
    framebuffer.Create();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    if (fresh || size != Vec2(width, height)) {
        glBindTexture(GL_TEXTURE_2D, pixels.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.Name(), 0);
        size = Vec2(width, height);
    }
    GlObject depth(GlObject::Kind::Renderbuffer);
    depth.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());

    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    shown = std::move(view);
    drawn = true;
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
    framebuffer.Release();
    shown = {};
    drawn = false;
    size = Vec2(0);
}

}  // namespace engine
