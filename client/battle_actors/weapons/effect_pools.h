// Pools of impact marks and bullet trails. What is rented comes back by itself after two seconds.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/battle_actors/weapons/trail_controller.h"
#include "client/core/resources/resource_types.h"
#include "engine/effects/particle_system.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object_pool.h"

namespace Tavrin::Ostra::Client {

template <class T>
class SelfReturningPool : public ObjectPool<T> {
public:
    static constexpr Duration RentTime = 2000ms;

protected:
    void OnBeforeRent(T& instance) override {
        ObjectPool<T>::OnBeforeRent(instance);
        returns += Timer(RentTime).Subscribe([this, rented = Handle<T>(instance)] {
            if (rented) this->Return(*rented);
        });
    }

private:
    DisposableGroup returns;
};

class BulletImpactPool final : public SelfReturningPool<ParticleSystem> {
public:
    BulletImpactPool(std::shared_ptr<const ObjectTemplate> mark, Node& hierarchyParent)
        : mark(std::move(mark)), hierarchyParent(hierarchyParent) {}

private:
    ParticleSystem& CreateInstance() override;

    std::shared_ptr<const ObjectTemplate> mark;
    Handle<Node> hierarchyParent;
};

// A trail's template is the path of its effect, as "effects/trail".
class TrailPool final : public SelfReturningPool<TrailController> {
public:
    TrailPool(const std::string& trailTemplate, Node& parent)
        : settings(TrailSettings::Load(trailTemplate)), parent(parent) {}

private:
    TrailController& CreateInstance() override;
    void OnBeforeReturn(TrailController& trail) override;

    TrailSettings settings;
    Handle<Node> parent;
};

// One pool for each trail template that is asked for.
class DynamicTrailPool {
public:
    void Init(Node& poolTransform) { this->poolTransform = poolTransform; }
    void Deinit();

    std::shared_ptr<TrailPool> GetOrCreatePool(const std::string& trailTemplate);

private:
    struct Entry {
        std::shared_ptr<TrailPool> Pool;
        Handle<Node> Holder;
    };

    std::map<std::string, Entry> pools;
    Handle<Node> poolTransform;
};

}  // namespace Tavrin::Ostra::Client
