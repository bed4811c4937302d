// Keeps grenades for use again. One comes back by itself when its burst has faded.
#pragma once

#include <map>

#include "client/battle_actors/consumables/grenade_view.h"
#include "engine/scene/object_pool.h"

namespace Tavrin::Ostra::Client {

class GrenadePool final : public ObjectPool<GrenadeView> {
public:
    GrenadePool(Template model, Node& parent) : model(std::move(model)), parent(parent) {}

private:
    GrenadeView& CreateInstance() override;
    void OnBeforeRent(GrenadeView& grenade) override;

    Template model;
    Handle<Node> parent;
    std::map<const GrenadeView*, DisposableGroup> returns;
};

}  // namespace Tavrin::Ostra::Client
