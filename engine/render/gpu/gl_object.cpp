/*
 * Ties each graphics object's name to the context it was made in. Opening a context gives it a new
 * number, which objects store when created and compare later to tell whether their name still
 * holds. The window must therefore report creation and destruction, and an owner must refill an
 * object whenever `Create` returns true.
 */
#include "engine/render/gpu/gl_object.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// Only rises, so a second window gets 2 and objects stamped 1 stay stale.
int contextsMade = 0;
int openContext = 0;
bool openInSoftware = false;

}  // namespace

bool GlObject::Create() {
    if (openContext == 0) throw std::runtime_error("Can't draw without a window.");
    // A name from an earlier context falls through and is simply overwritten.
    if (context == openContext) return false;
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Sampler:
            glGenSamplers(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
    }
    context = openContext;
    return true;
}

void GlObject::Release() {
    // In another context the same number could belong to a different object, so only names from
    // the open one are deleted.
    if (context != 0 && context == openContext) {
        switch (kind) {
            case Kind::Buffer:
                glDeleteBuffers(1, &name);
                break;
            case Kind::VertexArray:
                glDeleteVertexArrays(1, &name);
                break;
            case Kind::Texture:
                glDeleteTextures(1, &name);
                break;
            case Kind::Sampler:
                glDeleteSamplers(1, &name);
                break;
            case Kind::Program:
                glDeleteProgram(name);
                break;
        }
    }
    name = 0;
    context = 0;
}

void GlObject::OnContextCreated() {
    openContext = ++contextsMade;
    // Needs the new context to be current; `DrawsInSoftware` then returns this stored answer.
    openInSoftware = IsSoftwareRenderer();
}

bool GlObject::IsCurrent() const {
    return context != 0 && context == openContext;
}

bool GlObject::HasContext() {
    return openContext != 0;
}

void GlObject::OnContextDestroyed() {
    openContext = 0;
    openInSoftware = false;
}

bool GlObject::DrawsInSoftware() {
    return openInSoftware;
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace engine
