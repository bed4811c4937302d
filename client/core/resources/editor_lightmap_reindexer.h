// Makes scenery show the light that was baked into it, in place of the scene's sun and ambient light.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class MeshRenderer;
}

namespace Tavrin::Ostra::Client {

struct EditorLightmapReindexerData {
    Handle<MeshRenderer> meshRenderer;
    // A mesh carries its one lightmap in its vertices, so every index from 0 names that; a negative one names none.
    int lightmapIndex = 0;
};

class EditorLightmapReindexer final : public Component {
public:
    explicit EditorLightmapReindexer(std::vector<EditorLightmapReindexerData> reindexData)
        : ReindexData(std::move(reindexData)) {}

    const std::vector<EditorLightmapReindexerData> ReindexData;

private:
    void OnCreated() override;
};

}  // namespace Tavrin::Ostra::Client
