#include "client/lobby_scene/mesh_baker_system.h"

#include "client/core/content/content_system.h"
#include "client/core/content/customization_content.h"
#include "client/core/resources/resource_system.h"
#include "client/lobby_scene/lobby_scene.h"

namespace Tavrin::Ostra::Client {

namespace {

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
    std::vector<MeshPair> parts;
    OrderedMap<std::string, int> worn;
    for (const std::string& id : activeItems) {
        const auto* const item = GetContent<CustomizationItemContentDataCollection>().TryGetValue(id);
        if (!item) continue;
        const int color = colorIndices.ValueOr(id, 0);
        parts.push_back(LoadPart(item->thirdPersonModel, color));
        worn[id] = color;
    }
    bakedItems = std::move(worn);
    RemoveBakedInstance();
    bakedInstance = skinsMeshBaker.Bake(*meshBakerDataProvider, parts);
    bakedInstance->SetLayer(LobbyLayers::LobbyChar);
}

void MeshBakerSystem::RemoveBakedInstance() {
    if (bakedInstance) bakedInstance->Destroy();
    bakedInstance = nullptr;
}

}  // namespace Tavrin::Ostra::Client
