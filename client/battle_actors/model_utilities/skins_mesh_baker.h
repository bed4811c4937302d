// Dresses a skeleton: the parts of an outfit become one skinned mesh, which takes one draw call.
#pragma once

#include <memory>
#include <vector>

#include "client/core/resources/resource_types.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

// Goes on the top node of a skeleton, before anything is hung on it.
class MeshBakerDataProvider final : public Component {
public:
    MeshBakerDataProvider();

    std::vector<Handle<Node>> Bones;
};

struct MeshPair {
    std::shared_ptr<const ObjectTemplate> Part;
    // Without one the part keeps its own colours.
    std::shared_ptr<const engine::Material> Material;
};

class SkinsMeshBaker final : public Component {
public:
    // Returns a new child of `main` that carries the mesh.
    Node& Bake(MeshBakerDataProvider& main, const std::vector<MeshPair>& combinedObj);
};

}  // namespace Tavrin::Ostra::Client
