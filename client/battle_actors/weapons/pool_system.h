// Keeps the pools of a battle's short-lived objects: impact marks, trails and grenades.
#pragma once

#include <memory>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/content/battle_enums.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BulletImpactPool;
class DynamicTrailPool;
class GrenadePool;
class TrailPool;

struct BulletImpact {
    ImpactType Type = ImpactType::Other;
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};
};

class PoolSystem final : public IGameSystem, public ActiveInstance<PoolSystem> {
public:
    explicit PoolSystem(Node& poolParent);
    ~PoolSystem() override;

    // Null until the content is ready.
    ObservableValue<std::shared_ptr<Client::BulletImpactPool>> BulletImpactPool;
    ObservableValue<std::shared_ptr<Client::BulletImpactPool>> BulletBloodyImpactPool;
    ObservableValue<std::shared_ptr<Client::TrailPool>> TrailPool;
    ObservableValue<std::shared_ptr<Client::GrenadePool>> GrenadePool;
    ObservableValue<std::shared_ptr<Client::GrenadePool>> GrenadeReplicantPool;
    Client::DynamicTrailPool& DynamicTrailPool() const { return *dynamicTrailPool; }

    // Places one impact mark.
    Subject<BulletImpact> RentBulletImpact;

    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }
    void Deinit() override;
    // Each load runs it again; the pools of the load before are then destroyed.
    void InitWhenContentReady();

private:
    Node& AddHolder(const char* name);
    void ReleasePools();
    void PlaceImpact(const BulletImpact& impact) const;

    Handle<Node> poolParent;
    std::vector<Handle<Node>> holders;
    std::unique_ptr<Client::DynamicTrailPool> dynamicTrailPool;
    Subscription placingImpacts;
};

}  // namespace Tavrin::Ostra::Client
