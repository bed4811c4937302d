#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <algorithm>
#include <bit>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// Room given to a collider once it has moved, so that it can move on for some frames without a change to the tree.
constexpr float MovingMargin = 0.3F;
// After this many arrivals at once (a level was loaded), the tree is built anew.
constexpr int RebuildThreshold = 64;

btDbvtVolume ToVolume(const WorldBox& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

Collider& ColliderOf(const btDbvtNode& leaf) {
    return *static_cast<Collider*>(leaf.data);
}

class RayWalk {
public:
    RayWalk(Vec3 origin, Vec3 direction, float maxDistance) : origin(origin), direction(direction), reach(maxDistance) {
        for (int axis = 0; axis < 3; ++axis) {
            pace[axis] = std::abs(direction[axis]) > 1e-12F ? 1 / direction[axis] : 1e12F;
        }
    }

    void Visit(const btDbvtNode& node) {
        if (!Crosses(node.volume)) return;
        if (node.isleaf()) return Test(ColliderOf(node));
        Visit(*node.childs[0]);
        Visit(*node.childs[1]);
    }

    std::optional<RaycastHit> Nearest;

private:
    bool Crosses(const btDbvtVolume& volume) const {
        constexpr float Slack = 1e-3F;
        const Vec3 low = (FromBullet(volume.Mins()) - Slack - origin) * pace;
        const Vec3 high = (FromBullet(volume.Maxs()) + Slack - origin) * pace;
        const Vec3 enter = glm::min(low, high);
        const Vec3 leave = glm::max(low, high);
        return std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0F)) <=
               std::min(std::min(leave.x, leave.y), std::min(leave.z, reach));
    }

    void Test(Collider& collider) {
        const auto hit = collider.Placed().Raycast(origin, direction, reach);
        if (!hit) return;
        if (Nearest && hit->Distance == reach && Nearest->Collider->Serial() < collider.Serial()) return;
        reach = hit->Distance;
        Nearest = RaycastHit{&collider, origin + direction * reach, hit->Normal, reach};
    }

    Vec3 origin;
    Vec3 direction;
    Vec3 pace;
    float reach;
};

void Collect(const btDbvtNode& node, const btDbvtVolume& volume, std::vector<Collider*>& found) {
    if (!Intersect(node.volume, volume)) return;
    if (node.isleaf()) return found.push_back(&ColliderOf(node));
    Collect(*node.childs[0], volume, found);
    Collect(*node.childs[1], volume, found);
}

}  // namespace

struct ColliderIndex::Layer {
    btDbvt Tree;
    std::vector<Collider*> Stale;
};

ColliderIndex::ColliderIndex() = default;
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::MarkStale(Collider& collider) {
    const int layer = collider.GetNode().Layer();
    if (collider.filing.Layer != layer) {
        Remove(collider);
        collider.filing.Layer = layer;
        if (!layers[layer]) layers[layer] = std::make_unique<Layer>();
        usedLayers |= LayerMask{1} << layer;
    }
    if (!std::exchange(collider.filing.Stale, true)) layers[layer]->Stale.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    const Collider::Filing filing = std::exchange(collider.filing, {});
    if (filing.Leaf) layers[filing.Layer]->Tree.remove(filing.Leaf);
    if (filing.Stale) std::erase(layers[filing.Layer]->Stale, &collider);
}

const btDbvtNode* ColliderIndex::Refreshed(int layer) {
    auto& [tree, stale] = *layers[layer];
    int arrivals = 0;
    for (Collider* collider : stale) {
        Collider::Filing& filing = collider->filing;
        filing.Stale = false;
        btDbvtVolume volume = ToVolume(collider->Placed().GetBounds());
        if (filing.Leaf) {
            tree.update(filing.Leaf, volume, MovingMargin);
        } else {
            filing.Leaf = tree.insert(volume, collider);
            ++arrivals;
        }
    }
    stale.clear();
    if (arrivals >= RebuildThreshold) tree.optimizeTopDown();
    return tree.m_root;
}

std::optional<RaycastHit> ColliderIndex::Raycast(Vec3 origin, Vec3 unitDirection, float maxDistance, LayerMask mask) {
    RayWalk walk(origin, unitDirection, maxDistance);
    for (LayerMask left = mask & usedLayers; left != 0; left &= left - 1) {
        if (const btDbvtNode* top = Refreshed(std::countr_zero(left))) walk.Visit(*top);
    }
    return walk.Nearest;
}

void ColliderIndex::FindNear(const WorldBox& bounds, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    const btDbvtVolume volume = ToVolume(bounds);
    for (LayerMask left = mask & usedLayers; left != 0; left &= left - 1) {
        if (const btDbvtNode* top = Refreshed(std::countr_zero(left))) Collect(*top, volume, found);
    }
    std::ranges::sort(found, {}, &Collider::Serial);
}

}  // namespace engine
