/*
 * Builds an outfit on a skeleton in three stages: each part is instantiated under a hidden
 * temporary node, bound to the skeleton's own bones, and combined with the rest into one mesh on a
 * new child.
 */
#include "client/battle_actors/model_utilities/skins_mesh_baker.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {
namespace {

// Tolerates a missing part, because the search for a helmet runs over the whole list before the
// parts are checked.
bool IsFrom(const MeshPair& pair, std::string_view folder) {
    return pair.Part && pair.Part->Path().starts_with(folder);
}

}  // namespace

MeshBakerDataProvider::MeshBakerDataProvider() {
    // The list is taken once, on construction. Nodes added to the skeleton later are not in it.
    GetNode().ForEach([this](Node& bone) { Bones.emplace_back(bone); });
}

Node& SkinsMeshBaker::Bake(MeshBakerDataProvider& main, const std::vector<MeshPair>& combinedObj) {
    Node& workbench = GetNode().AddChild("Parts");
    workbench.SetActive(false);
    // Given up at the start, so that no way out of Bake leaves the parts behind. This relies on a
    // destroyed node staying usable until Bake has returned.
    workbench.Destroy();

    // Hair would poke through a helmet.
    const bool helmeted =
        std::ranges::any_of(combinedObj, [](const MeshPair& pair) { return IsFrom(pair, "models/helmets/"); });

    std::vector<const SkinnedMeshRenderer*> meshes;
    for (const MeshPair& pair : combinedObj) {
        Expect(pair.Part != nullptr, "A part of an outfit has no model.");
        // The helmet was looked for beforehand, so the order of the parts does not matter here.
        if (helmeted && IsFrom(pair, "models/hair/")) continue;
        auto* const mesh = pair.Part->Instantiate(workbench).GetInChildren<SkinnedMeshRenderer>();
        Expect(mesh != nullptr, "A part of an outfit has no skinned mesh.");
        if (pair.Material) mesh->Material = *pair.Material;
        // All parts must share one set of bones before they can be combined.
        mesh->Rebind(main.Bones);
        meshes.push_back(mesh);
    }
    return SkinnedMeshRenderer::Combine(meshes, main.GetNode().AddChild("Outfit")).GetNode();
}

}  // namespace Tavrin::Ostra::Client
