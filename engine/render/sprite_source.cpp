/*
 * Keeps a sprite source enlisted with the render world until whileEnabled is cleared.
 */
#include "engine/render/sprite_source.h"

#include "engine/render/render_world.h"

namespace engine {

void SpriteSource::OnEnabled() {
    whileEnabled += RenderWorld::Get().Sprites.Add(*this);
}

}  // namespace engine
