/*
 * Creates pooled impact marks and trails under their parent nodes, and keeps a separate trail pool
 * and holder node for each trail template.
 */
#include "client/battle_actors/weapons/effect_pools.h"

#include "client/core/resources/r_linq_extension.h"

namespace Tavrin::Ostra::Client {

ParticleSystem& BulletImpactPool::CreateInstance() {
    return mark->Instantiate(*hierarchyParent).Require<ParticleSystem>();
}

TrailController& TrailPool::CreateInstance() {
    Node& node = parent->AddChild("Trail");
    return settings.Lingers ? node.Add<TrailRifleController>(settings) : node.Add<TrailController>(settings);
}

void TrailPool::OnBeforeReturn(TrailController& trail) {
    // Ends the flight's frame subscription, so a trail whose rent runs out before it arrives does
    // not go on moving inside the pool.
    trail.Deinit();
    SelfReturningPool::OnBeforeReturn(trail);
}

std::shared_ptr<TrailPool> DynamicTrailPool::GetOrCreatePool(const std::string& trailTemplate) {
    if (!pools.contains(trailTemplate)) {
        Node& holder = poolTransform->AddChild(trailTemplate);
        pools.emplace(trailTemplate, Entry{std::make_shared<TrailPool>(trailTemplate, holder), holder});
    }
    return pools.at(trailTemplate).Pool;
}

void DynamicTrailPool::Deinit() {
    // The map is emptied before the holders go, so a repeated call finds nothing.
    RLinqExtension::ForEach(std::exchange(pools, {}), [](const auto& pool) {
        if (pool.second.Holder) pool.second.Holder->Destroy();
    });
}

}  // namespace Tavrin::Ostra::Client
