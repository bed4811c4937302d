#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <algorithm>
#include <bit>
#include <limits>
#include <ranges>

#include "engine/physics/bullet_math.h"

namespace engine {

namespace {

// As much as a pose can stretch a line, at most: the root of the squares of its columns.
float StretchOf(const Mat4& pose) {
    return std::sqrt(glm::dot(Vec3(pose[0]), Vec3(pose[0])) + glm::dot(Vec3(pose[1]), Vec3(pose[1])) +
                     glm::dot(Vec3(pose[2]), Vec3(pose[2])));
}

}  // namespace

// The colliders of one layer that share a root, filed as one leaf.
struct ColliderGroup {
    explicit ColliderGroup(const Node& root) : Root(root) {}

    // Holds every member's shape without placing it: no point of a shape lies further from its node than its offset
    // and extent, stretched by as much as the node's pose can stretch a line. Those balls are kept for the rays.
    // Reading the poses lets each member hear of its node's next move.
    WorldBox Bounds() {
        WorldBox bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        Balls.clear();
        for (const Collider* member : Members) {
            const Mat4& pose = member->GetNode().WorldMatrix();
            const float reach = StretchOf(pose) * member->Extent();
            bounds.Min = glm::min(bounds.Min, Vec3(pose[3]) - reach);
            bounds.Max = glm::max(bounds.Max, Vec3(pose[3]) + reach);
            Balls.emplace_back(Vec3(pose[3]), reach);
        }
        return bounds;
    }

    // A ball around the root that holds every member's shape, worked out without working out (and so without
    // touching) the poses of the bones: a point of a node lies no further from its parent's origin than the node's
    // offset and the point's own distance stretched by the node's largest scale, whatever the rotations. How far that
    // takes the members from the root is kept until an offset or scale below the root changes. Null when a member is
    // not below the root.
    std::optional<Vec4> Reach() {
        if (!reachKnown || Root.OffsetsChangedBelow() > reachAt) {
            if (!MeasureReach()) {
                FindPaths();
                if (!MeasureReach()) return std::nullopt;
            }
            reachAt = Node::OffsetClock();
            reachKnown = true;
        }
        const Mat4& pose = Root.WorldMatrix();
        // Room for the rounding of the poses that the members' shapes are placed by.
        constexpr float Rounding = 1e-4F;
        return Vec4(Vec3(pose[3]), StretchOf(pose) * farthest * (1 + Rounding) + Rounding);
    }

    // For a member that has come or gone.
    void Regroup() {
        paths.clear();
        members.clear();
        reachKnown = false;
    }

    const Node& Root;
    std::vector<Collider*> Members;
    // Around each member, as of the last Bounds.
    std::vector<Vec4> Balls;
    btDbvtNode* Leaf = nullptr;
    bool Stale = false;

private:
    // A node on the way from a member up to the root: each comes after its parent.
    struct Step {
        const Node* At;
        int Parent;  // Into the steps, or -1 for the root.
        float Below = 0;
    };

    // The steps of every member's way up, once each; none when a member is not below the root.
    void FindPaths() {
        Regroup();
        std::vector<const Node*> way;
        for (const Collider* member : Members) {
            way.clear();
            const Node* node = &member->GetNode();
            for (; node && node != &Root; node = node->Parent()) way.push_back(node);
            if (!node) return Regroup();
            int parent = -1;
            for (const Node* step : std::views::reverse(way)) {
                const auto found = std::ranges::find(paths, step, &Step::At);
                const auto index = static_cast<int>(found - paths.begin());
                if (found == paths.end()) paths.push_back({step, parent});
                parent = index;
            }
            members.emplace_back(parent, member);
        }
    }

    // False when the steps no longer lead from the members up to the root.
    bool MeasureReach() {
        if (members.size() != Members.size()) return false;
        for (Step& step : paths) {
            if (step.At->Parent() != (step.Parent < 0 ? &Root : paths[static_cast<std::size_t>(step.Parent)].At))
                return false;
            step.Below = 0;
        }
        farthest = 0;
        for (const auto& [at, member] : members) {
            float& below = at < 0 ? farthest : paths[static_cast<std::size_t>(at)].Below;
            below = std::max(below, member->Extent());
        }
        for (const Step& step : std::views::reverse(paths)) {
            const Vec3 scale = glm::abs(step.At->LocalScale());
            const float reach =
                glm::length(step.At->LocalPosition()) + std::max(std::max(scale.x, scale.y), scale.z) * step.Below;
            float& above = step.Parent < 0 ? farthest : paths[static_cast<std::size_t>(step.Parent)].Below;
            above = std::max(above, reach);
        }
        return true;
    }

    std::vector<Step> paths;
    // Each member with the step of its node, or -1 for one on the root.
    std::vector<std::pair<int, const Collider*>> members;
    float farthest = 0;
    std::uint64_t reachAt = 0;
    bool reachKnown = false;
};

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

const ColliderGroup& GroupOf(const btDbvtNode& leaf) {
    return *static_cast<const ColliderGroup*>(leaf.data);
}

class RayWalk {
public:
    RayWalk(Vec3 origin, Vec3 direction, float maxDistance) : origin(origin), direction(direction), reach(maxDistance) {
        for (int axis = 0; axis < 3; ++axis) {
            pace[axis] = std::abs(direction[axis]) > 1e-12F ? 1 / direction[axis] : 1e12F;
        }
    }

    void Visit(const btDbvtNode& root) {
        if (Entry(root.volume) >= 0) Walk(root, &RayWalk::TestLeaf);
    }

    void VisitGroups(const btDbvtNode& root) {
        if (Entry(root.volume) >= 0) Walk(root, &RayWalk::TestGroup);
    }

    // Whether the ray may touch a member of the group; one that it cannot is left stale, its bones unread.
    bool MayReach(ColliderGroup& group) const {
        const std::optional<Vec4> reach = group.Reach();
        return !reach || Passes(*reach);
    }

    std::optional<RaycastHit> Nearest;

private:
    using LeafTest = void (RayWalk::*)(const btDbvtNode& leaf);

    // The nearer half first: what it hits shortens the ray, and the farther half is then often left out. The
    // nearest hit is the same in any order, and so is the one taken of hits at the same distance (see Test).
    void Walk(const btDbvtNode& node, LeafTest test) {
        if (node.isleaf()) return (this->*test)(node);
        const btDbvtNode* nearer = node.childs[0];
        const btDbvtNode* farther = node.childs[1];
        float nearerEntry = Entry(nearer->volume);
        float fartherEntry = Entry(farther->volume);
        if (fartherEntry >= 0 && (nearerEntry < 0 || fartherEntry < nearerEntry)) {
            std::swap(nearer, farther);
            std::swap(nearerEntry, fartherEntry);
        }
        if (nearerEntry >= 0) Walk(*nearer, test);
        if (fartherEntry >= 0 && fartherEntry <= reach) Walk(*farther, test);
    }

    void TestLeaf(const btDbvtNode& leaf) { Test(ColliderOf(leaf)); }

    void TestGroup(const btDbvtNode& leaf) {
        const ColliderGroup& group = GroupOf(leaf);
        if (group.Stale) return;
        for (std::size_t i = 0; i < group.Members.size(); ++i) {
            if (Passes(group.Balls[i])) Test(*group.Members[i]);
        }
    }

    // How far along the ray it enters the volume, if it does before its end or the nearest hit so far; else -1.
    float Entry(const btDbvtVolume& volume) const {
        constexpr float Slack = 1e-3F;
        const Vec3 low = (FromBullet(volume.Mins()) - Slack - origin) * pace;
        const Vec3 high = (FromBullet(volume.Maxs()) + Slack - origin) * pace;
        const Vec3 enter = glm::min(low, high);
        const Vec3 leave = glm::max(low, high);
        const float entry = std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0F));
        return entry <= std::min(std::min(leave.x, leave.y), std::min(leave.z, reach)) ? entry : -1;
    }

    // Whether the ray comes within a ball, before its end or the nearest hit so far.
    bool Passes(Vec4 ball) const {
        constexpr float Slack = 1e-3F;
        const Vec3 toCenter = Vec3(ball) - origin;
        const float along = std::clamp(glm::dot(toCenter, direction), 0.0F, reach);
        const Vec3 miss = toCenter - direction * along;
        const float radius = ball.w + Slack;
        return glm::dot(miss, miss) <= radius * radius;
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

// Of a group, only the members whose own bounds touch these.
void CollectFromGroups(const btDbvtNode& node, const btDbvtVolume& volume, std::vector<Collider*>& found) {
    if (!Intersect(node.volume, volume)) return;
    if (node.isleaf()) {
        for (Collider* member : GroupOf(node).Members) {
            if (Intersect(ToVolume(member->Placed().GetBounds()), volume)) found.push_back(member);
        }
        return;
    }
    CollectFromGroups(*node.childs[0], volume, found);
    CollectFromGroups(*node.childs[1], volume, found);
}

// For several queries at once: the walk goes by the box around them all, and each leaf is given to those it touches.
class NearWalk {
public:
    NearWalk(std::span<const ColliderIndex::NearQuery> queries, std::span<const std::size_t> asking,
             std::span<const btDbvtAabbMm> volumes)
        : queries(queries), asking(asking), volumes(volumes) {
        around = volumes.front();
        for (const btDbvtAabbMm& volume : volumes) Merge(around, volume, around);
    }

    void Collect(const btDbvtNode& node) const {
        if (!Intersect(node.volume, around)) return;
        if (node.isleaf()) return Give(ColliderOf(node), node.volume);
        Collect(*node.childs[0]);
        Collect(*node.childs[1]);
    }

    void CollectFromGroups(const btDbvtNode& node) const {
        if (!Intersect(node.volume, around)) return;
        if (node.isleaf()) {
            for (Collider* member : GroupOf(node).Members) Give(*member, ToVolume(member->Placed().GetBounds()));
            return;
        }
        CollectFromGroups(*node.childs[0]);
        CollectFromGroups(*node.childs[1]);
    }

private:
    void Give(Collider& collider, const btDbvtAabbMm& bounds) const {
        for (std::size_t i = 0; i < asking.size(); ++i) {
            if (Intersect(bounds, volumes[i])) queries[asking[i]].Found->push_back(&collider);
        }
    }

    std::span<const ColliderIndex::NearQuery> queries;
    std::span<const std::size_t> asking;
    std::span<const btDbvtAabbMm> volumes;
    btDbvtAabbMm around;
};

}  // namespace

struct ColliderIndex::Layer {
    btDbvt Tree;
    std::vector<Collider*> Stale;
    btDbvt GroupTree;
    std::vector<ColliderGroup*> StaleGroups;
    std::vector<std::unique_ptr<ColliderGroup>> Groups;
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
        if (collider.groupRoot) Join(collider, *layers[layer]);
    }
    Layer& filed = *layers[layer];
    if (ColliderGroup* const group = collider.filing.Group) {
        if (!std::exchange(group->Stale, true)) filed.StaleGroups.push_back(group);
    } else if (!std::exchange(collider.filing.Stale, true)) {
        filed.Stale.push_back(&collider);
    }
}

void ColliderIndex::Remove(Collider& collider) {
    const Collider::Filing filing = std::exchange(collider.filing, {});
    if (filing.Layer < 0) return;
    Layer& filed = *layers[filing.Layer];
    if (filing.Leaf) filed.Tree.remove(filing.Leaf);
    if (filing.Stale) std::erase(filed.Stale, &collider);
    if (filing.Group) Leave(collider, *filing.Group, filed);
}

void ColliderIndex::Join(Collider& collider, Layer& layer) {
    const Node& root = *collider.groupRoot;
    auto found = std::ranges::find(layer.Groups, &root, [](const auto& group) { return &group->Root; });
    if (found == layer.Groups.end()) found = layer.Groups.insert(found, std::make_unique<ColliderGroup>(root));
    (*found)->Members.push_back(&collider);
    (*found)->Regroup();
    collider.filing.Group = found->get();
}

void ColliderIndex::Leave(Collider& collider, ColliderGroup& group, Layer& layer) {
    std::erase(group.Members, &collider);
    group.Regroup();
    if (!group.Members.empty()) {
        // Its room may be smaller now.
        if (!std::exchange(group.Stale, true)) layer.StaleGroups.push_back(&group);
        return;
    }
    if (group.Leaf) layer.GroupTree.remove(group.Leaf);
    if (group.Stale) std::erase(layer.StaleGroups, &group);
    std::erase_if(layer.Groups, [&group](const auto& held) { return held.get() == &group; });
}

const ColliderIndex::Layer& ColliderIndex::Refreshed(int layer) {
    return Refreshed(layer, [](ColliderGroup&) { return true; });
}

template <class Wanted>
const ColliderIndex::Layer& ColliderIndex::Refreshed(int layer, const Wanted& wanted) {
    Layer& filed = *layers[layer];
    int arrivals = 0;
    for (Collider* collider : filed.Stale) {
        Collider::Filing& filing = collider->filing;
        filing.Stale = false;
        btDbvtVolume volume = ToVolume(collider->Placed().GetBounds());
        if (filing.Leaf) {
            filed.Tree.update(filing.Leaf, volume, MovingMargin);
        } else {
            filing.Leaf = filed.Tree.insert(volume, collider);
            ++arrivals;
        }
    }
    filed.Stale.clear();
    if (arrivals >= RebuildThreshold) filed.Tree.optimizeTopDown();

    std::erase_if(filed.StaleGroups, [&](ColliderGroup* group) {
        if (!wanted(*group)) return false;
        group->Stale = false;
        btDbvtVolume volume = ToVolume(group->Bounds());
        if (group->Leaf) {
            filed.GroupTree.update(group->Leaf, volume, MovingMargin);
        } else {
            group->Leaf = filed.GroupTree.insert(volume, group);
        }
        return true;
    });
    return filed;
}

std::optional<RaycastHit> ColliderIndex::Raycast(Vec3 origin, Vec3 unitDirection, float maxDistance, LayerMask mask) {
    RayWalk walk(origin, unitDirection, maxDistance);
    for (LayerMask left = mask & usedLayers; left != 0; left &= left - 1) {
        const Layer& layer =
            Refreshed(std::countr_zero(left), [&walk](ColliderGroup& group) { return walk.MayReach(group); });
        if (layer.Tree.m_root) walk.Visit(*layer.Tree.m_root);
        if (layer.GroupTree.m_root) walk.VisitGroups(*layer.GroupTree.m_root);
    }
    return walk.Nearest;
}

void ColliderIndex::FindNear(const WorldBox& bounds, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    const btDbvtVolume volume = ToVolume(bounds);
    for (LayerMask left = mask & usedLayers; left != 0; left &= left - 1) {
        const Layer& layer = Refreshed(std::countr_zero(left));
        if (layer.Tree.m_root) Collect(*layer.Tree.m_root, volume, found);
        if (layer.GroupTree.m_root) CollectFromGroups(*layer.GroupTree.m_root, volume, found);
    }
    std::ranges::sort(found, {}, &Collider::Serial);
}

void ColliderIndex::FindNear(std::span<const NearQuery> queries) {
    LayerMask wanted = 0;
    for (const NearQuery& query : queries) {
        query.Found->clear();
        wanted |= query.Mask;
    }
    for (LayerMask left = wanted & usedLayers; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        asking.clear();
        asked.clear();
        for (std::size_t i = 0; i < queries.size(); ++i) {
            if ((queries[i].Mask >> layer & 1) == 0) continue;
            asking.push_back(i);
            asked.push_back(ToVolume(queries[i].Bounds));
        }
        const Layer& filed = Refreshed(layer);
        const NearWalk walk(queries, asking, asked);
        if (filed.Tree.m_root) walk.Collect(*filed.Tree.m_root);
        if (filed.GroupTree.m_root) walk.CollectFromGroups(*filed.GroupTree.m_root);
    }
    for (const NearQuery& query : queries) std::ranges::sort(*query.Found, {}, &Collider::Serial);
}

}  // namespace engine
