// Dresses the lobby's figure.
#pragma once

#include <string>
#include <vector>

#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/core/state_machine/game_system.h"
#include "engine/data/ordered_map.h"

namespace Tavrin::Ostra::Client {

class MeshBakerSystem final : public IGameSystem {
public:
    explicit MeshBakerSystem(SkinsMeshBaker& skinsMeshBaker) : skinsMeshBaker(skinsMeshBaker) {}

    void Deinit() override { RemoveBakedInstance(); }
    void Inject(MeshBakerDataProvider& provider) { meshBakerDataProvider = provider; }

    // Replaces the outfit. An item without a colour, or with one that it does not have, wears its first.
    void UpdateDollBake(const std::vector<std::string>& activeItems, const OrderedMap<std::string, int>& colorIndices);

    // What the figure wears now, each part with the colour it was given.
    const OrderedMap<std::string, int>& BakedItems() const { return bakedItems; }

private:
    void RemoveBakedInstance();

    SkinsMeshBaker& skinsMeshBaker;
    Handle<MeshBakerDataProvider> meshBakerDataProvider;
    Handle<Node> bakedInstance;
    OrderedMap<std::string, int> bakedItems;
};

}  // namespace Tavrin::Ostra::Client
