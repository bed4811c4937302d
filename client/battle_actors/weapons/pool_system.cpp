/*
 * Builds the pools for impact marks, trails and grenades, and replaces them on each content load.
 * InitWhenContentReady loads the templates, releases the old pools and makes the new ones under
 * holder nodes. ReleasePools serves both a reload and Deinit. An impact request comes in through
 * RentBulletImpact and ends in PlaceImpact, which rents a mark from the pool that suits what was
 * struck.
 */
#include "client/battle_actors/weapons/pool_system.h"

#include "client/battle_actors/consumables/grenade_pool.h"
#include "client/battle_actors/weapons/effect_pools.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "common/content/battle_content.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(PoolSystem,
             [](const GameSystemContext& game) { return std::make_unique<PoolSystem>(game.Scene.AddChild("Pools")); });

namespace {

constexpr char GrenadeResourceId[] = "5d39e8ab52d287486d2784af";
constexpr char GrenadeReplicantResourceId[] = "5d3acc1752d287486d28ae69";

std::shared_ptr<const ObjectTemplate> LoadTemplate(const std::string& resourceId) {
    auto loaded = ResourceSystem::Instance().LoadResource<ObjectTemplate>(resourceId);
    if (!loaded) Fail("The resource " + resourceId + " has no object template.");
    return loaded;
}

// The function shares ownership of the template, which therefore lives as long as the pool that
// keeps the function.
Template AsFunction(std::shared_ptr<const ObjectTemplate> source) {
    return [source = std::move(source)](Node& parent) -> Node& { return source->Instantiate(parent); };
}

}  // namespace

PoolSystem::PoolSystem(Node& poolParent)
    : poolParent(poolParent), dynamicTrailPool(std::make_unique<Client::DynamicTrailPool>()) {}

PoolSystem::~PoolSystem() = default;

void PoolSystem::Deinit() {
    ClearInstance();
    ReleasePools();
}

void PoolSystem::InitWhenContentReady() {
    const auto& settings = GetContent<GameSettingsContentDataCollection>();
    // The templates are loaded before ReleasePools, so a missing one is found out while the old
    // pools still stand.
    const auto impact = LoadTemplate(settings.BulletImpactResourceId());
    const auto bloodyImpact = LoadTemplate(settings.BloodBulletImpactResourceId());
    const auto trail = LoadTemplate(settings.TrailImpactResourceId());
    const auto grenade = LoadTemplate(GrenadeResourceId);
    const auto grenadeReplicant = LoadTemplate(GrenadeReplicantResourceId);

    ReleasePools();
    BulletImpactPool.Set(std::make_shared<Client::BulletImpactPool>(impact, AddHolder("BulletImpactPool")));
    BulletBloodyImpactPool.Set(
        std::make_shared<Client::BulletImpactPool>(bloodyImpact, AddHolder("BulletBloodyImpactPool")));
    TrailPool.Set(std::make_shared<Client::TrailPool>(trail->Path(), AddHolder("TrailPool")));
    Node& grenades = AddHolder("GrenadePool");
    GrenadePool.Set(std::make_shared<Client::GrenadePool>(AsFunction(grenade), grenades));
    GrenadeReplicantPool.Set(std::make_shared<Client::GrenadePool>(AsFunction(grenadeReplicant), grenades));
    dynamicTrailPool->Init(*poolParent);
    // Subscribed last, so PlaceImpact finds both impact pools set.
    placingImpacts = RentBulletImpact.Subscribe([this](const BulletImpact& placed) { PlaceImpact(placed); });
}

Node& PoolSystem::AddHolder(const char* name) {
    return *holders.emplace_back(poolParent->AddChild(name));
}

// The instances, rented ones too, go with their holders.
void PoolSystem::ReleasePools() {
    // Impacts stop first, because PlaceImpact uses the pool values without a null check and they
    // are cleared below.
    placingImpacts.Dispose();
    for (const Handle<Node>& holder : std::exchange(holders, {})) {
        if (holder) holder->Destroy();
    }
    BulletImpactPool.Set(nullptr);
    BulletBloodyImpactPool.Set(nullptr);
    TrailPool.Set(nullptr);
    GrenadePool.Set(nullptr);
    GrenadeReplicantPool.Set(nullptr);
    // The dynamic pools hang their holders directly under poolParent and not in the holders list,
    // so they have to destroy them themselves.
    dynamicTrailPool->Deinit();
}

void PoolSystem::PlaceImpact(const BulletImpact& impact) const {
    const auto& pool = impact.Type == ImpactType::Character ? BulletBloodyImpactPool : BulletImpactPool;
    pool.Get()->Rent().GetNode().SetPose(impact.Position, impact.Rotation);
}

}  // namespace Tavrin::Ostra::Client
