/*
 * Dresses the lobby's figure by baking the worn customization items into one node. UpdateDollBake
 * turns the requested ids into a map of known items and colours, loads a mesh and a material for
 * each, and swaps the baked node for a new one. The map is kept beside the node, so that a
 * repeated request can be told from a change.
 */
#include "client/lobby_scene/mesh_baker_system.h"

#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "client/lobby_scene/lobby_scene.h"
#include "common/content/customization_content.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MeshBakerSystem, [](const GameSystemContext& game) {
    return std::make_unique<MeshBakerSystem>(game.Scene.Add<SkinsMeshBaker>());
});

namespace {

// Without any colours the part keeps its material unset. Otherwise an index out of range takes the
// first: with three colours, both -1 and 3 load colour 0.
MeshPair LoadPart(const CustomizationItemModel& model, int colorIndex) {
    ResourceSystem& resources = ResourceSystem::Instance();
    MeshPair part{.Part = resources.LoadResource<ObjectTemplate>(model.modelResourceId)};
    const auto& colors = model.customizationMaterials;
    if (colors.empty()) return part;
    const bool known = colorIndex >= 0 && std::cmp_less(colorIndex, colors.size());
    part.Material = resources.LoadResource<Material>(colors[known ? colorIndex : 0].materialResourceId);
    return part;
}

}  // namespace

void MeshBakerSystem::UpdateDollBake(const std::vector<std::string>& activeItems,
                                     const OrderedMap<std::string, int>& colorIndices) {
    // A window closed after the lobby's scene has gone has no figure left to dress.
    if (!meshBakerDataProvider) return;
    OrderedMap<std::string, int> worn;
    // Ids that the content does not know are dropped, and an id listed twice is worn once.
    for (const std::string& id : activeItems) {
        if (GetContent<CustomizationItemContentDataCollection>().ContainsKey(id))
            worn[id] = colorIndices.ValueOr(id, 0);
    }
    // The windows ask again for what is on already, at every change of what they show.
    if (bakedInstance && worn == bakedItems) return;
    std::vector<MeshPair> parts;
    for (const auto& [id, color] : worn) {
        parts.push_back(
            LoadPart(GetContent<CustomizationItemContentDataCollection>().GetValue(id).thirdPersonModel, color));
    }
    // This clears bakedItems too, so the new map is stored only after it.
    RemoveBakedInstance();
    bakedItems = std::move(worn);
    bakedInstance = skinsMeshBaker.Bake(*meshBakerDataProvider, parts);
    bakedInstance->SetLayer(LobbyLayers::LobbyChar);
}

void MeshBakerSystem::RemoveBakedInstance() {
    if (bakedInstance) bakedInstance->Destroy();
    bakedInstance = nullptr;
    bakedItems.clear();
}

}  // namespace Tavrin::Ostra::Client
