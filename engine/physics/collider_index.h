// Finds colliders by place, with one tree of bounding boxes for each layer.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/physics.h"

struct btDbvtAabbMm;

namespace engine {

// A collider that moves is only noted. It is looked at when its layer is next asked about, so the hit zones on
// animated bones cost nothing until someone aims, and little when someone does: they are filed as one group for each
// body (Collider::SetGroup), a ray that cannot come within a body's reach of its root leaves the poses of its bones
// unread, and only the shapes of the bodies near a ray are placed.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    // For a collider that is new, has moved, or has another shape or layer.
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 unitDirection, float maxDistance, LayerMask mask);
    // Fills `found` with the colliders whose bounds touch these, oldest first.
    void FindNear(const WorldBox& bounds, LayerMask mask, std::vector<Collider*>& found);
    struct NearQuery {
        WorldBox Bounds;
        LayerMask Mask;
        std::vector<Collider*>* Found;
    };
    // The same for each query, in one walk of each tree: for boxes that lie together, as the parts of a body do.
    void FindNear(std::span<const NearQuery> queries);

private:
    struct Layer;

    // The layer's trees, brought up to date.
    const Layer& Refreshed(int layer);
    // The same, but of the groups only those wanted; the others stay stale.
    template <class Wanted>
    const Layer& Refreshed(int layer, const Wanted& wanted);
    void Join(Collider& collider, Layer& layer);
    void Leave(Collider& collider, ColliderGroup& group, Layer& layer);

    std::array<std::unique_ptr<Layer>, 32> layers;
    LayerMask usedLayers = 0;
    // The queries of one layer, as their indices and volumes.
    std::vector<std::size_t> asking;
    std::vector<btDbvtAabbMm> asked;
};

}  // namespace engine
