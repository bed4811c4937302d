/*
 * Builds a grenade for the pool and subscribes, once in its life, to both of its endings. That one
 * subscription serves every later throw.
 */
#include "client/battle_actors/consumables/grenade_pool.h"

#include "client/battle_actors/consumables/grenade_controller.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

GrenadeView& GrenadePool::CreateInstance() {
    Node& node = parent->AddChild("Grenade");
    auto& grenade = node.Add<GrenadeView>(model);
    // Has to follow the view, which the controller's constructor requires.
    node.Add<GrenadeController>();
    // A burst gets two seconds to play out, while a discarded grenade returns at once. The handle
    // covers a grenade destroyed during the wait.
    returns += Merge(grenade.OnDetonate.Delay(2000ms), grenade.OnDiscard).Subscribe([this, held = Handle(grenade)] {
        if (held) Return(*held);
    });
    return grenade;
}

}  // namespace Tavrin::Ostra::Client
