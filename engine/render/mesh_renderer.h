// Components that show a mesh: at their node, or bent by a skeleton.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

class Mesh;

class MeshRenderer : public Component {
public:
    MeshRenderer(std::shared_ptr<const engine::Mesh> mesh, const engine::Material& material)
        : Mesh(std::move(mesh)), Material(material) {}

    std::shared_ptr<const engine::Mesh> Mesh;
    engine::Material Material;

    virtual Bounds WorldBounds() const;
    // Three matrix rows for each bone, from the mesh's space to the world; none for a rigid mesh.
    virtual void PoseBones(std::vector<Vec4>& rows) const { rows.clear(); }
    // Eases toward the given share of sunlight, so that a figure dims as it walks into shade.
    float AdaptToSunlight(float share);

private:
    void OnEnabled() override;

    float sunlight = 1;
    std::optional<double> adaptedAt;
};

// The bones alone place it. One that is gone counts as the renderer's own node.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::vector<Handle<Node>> Bones;
    Handle<Node> RootBone;

    // Swaps each bone, the root too, for its namesake in the skeleton. Bones without one stay.
    void Rebind(std::span<const Handle<Node>> skeleton);
    // Gives the node one renderer that shows all the parts, with their materials' colours fixed in the vertices.
    static SkinnedMeshRenderer& Combine(std::span<const SkinnedMeshRenderer* const> parts, Node& result);

    Bounds WorldBounds() const override;
    void PoseBones(std::vector<Vec4>& rows) const override;

private:
    const Node& Bone(std::size_t index) const;
};

}  // namespace engine
