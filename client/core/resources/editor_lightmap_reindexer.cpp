/*
 * Picks the shading of each listed mesh as the component is created: index 0 or 3 gives Baked, -1
 * gives Lit.
 */
#include "client/core/resources/editor_lightmap_reindexer.h"

#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {

void EditorLightmapReindexer::OnCreated() {
    for (const auto& [meshRenderer, lightmapIndex] : ReindexData) {
        Shading& shading = meshRenderer->Material.Shading;
        // A material with any other shading keeps it, whatever its index.
        if (shading != Shading::Lit && shading != Shading::Baked) continue;
        shading = lightmapIndex >= 0 ? Shading::Baked : Shading::Lit;
    }
}

}  // namespace Tavrin::Ostra::Client
