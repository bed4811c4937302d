#include "engine/render/render_world.h"

#include "engine/render/gpu/gl_object.h"
#include "engine/render/scene_renderer.h"

namespace engine {

RenderWorld::RenderWorld() : drawing(EveryFrame(Phase::Render).Subscribe([this] { Draw(); })) {}

RenderWorld::~RenderWorld() = default;

void RenderWorld::Draw() {
    if (Cameras.Members().empty() || !GlObject::HasContext()) return;
    if (!renderer) renderer = std::make_unique<SceneRenderer>();
    renderer->Draw(*this);
}

}  // namespace engine
