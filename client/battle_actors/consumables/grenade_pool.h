// Keeps grenades for use again. One comes back by itself when its burst has faded.
#pragma once

#include "client/battle_actors/consumables/grenade_view.h"
#include "engine/scene/object_pool.h"

namespace Tavrin::Ostra::Client {

class GrenadePool final : public ObjectPool<GrenadeView> {
public:
    GrenadePool(Template model, Node& parent) : model(std::move(model)), parent(parent) {}

private:
    GrenadeView& CreateInstance() override;

    Template model;
    Handle<Node> parent;
    DisposableGroup returns;
};

}  // namespace Tavrin::Ostra::Client
