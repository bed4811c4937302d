/*
 * Draws the world once per render phase, unless no camera, no context or a cover makes that
 * pointless.
 */
#include "engine/render/render_world.h"

#include "engine/render/gpu/gl_object.h"
#include "engine/render/scene_renderer.h"

namespace engine {

RenderWorld::RenderWorld() : drawing(EveryFrame(Phase::Render).Subscribe([this] { Draw(); })) {}

// Defaulted here because deleting the renderer needs SceneRenderer's full type.
RenderWorld::~RenderWorld() = default;

Subscription RenderWorld::SetCover(std::function<bool()> hidden) {
    covered = std::move(hidden);
    return OnDispose([this] { covered = nullptr; });
}

void RenderWorld::Draw() {
    if (Cameras.Members().empty() || !GlObject::HasContext() || (covered && covered())) return;
    // Made only past the context check, since its constructor prepares shaders.
    if (!renderer) renderer = std::make_unique<SceneRenderer>();
    renderer->Draw(*this);
}

}  // namespace engine
