// Gives a node a volume that rays hit and sensors notice and that, unless it is a trigger, stops what moves.
#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/node.h"

struct btDbvtNode;

namespace engine {

class PhysicsWorld;
struct ColliderGroup;

enum class ColliderKind { Solid, Trigger };

// It is on its node's layer, follows the node at once, and counts while it is live and the node is not doomed.
class Collider : public Component {
public:
    explicit Collider(Shape shape, ColliderKind kind = ColliderKind::Solid);
    ~Collider() override;

    const Shape& GetShape() const { return shape; }
    // How far from its node a point of the shape may lie, before the node's scale.
    float Extent() const { return extent; }
    void SetShape(Shape value);
    bool IsTrigger() const { return kind == ColliderKind::Trigger; }
    bool IsInWorld() const { return inWorld; }
    const PlacedShape& Placed() const;

    // Files this collider with the others of its layer that name the same root, as one entry around them all: for the
    // many small colliders on an animated skeleton. Their moves then cost a read of each pose, and a query looks at
    // their shapes only when it comes into that entry. Null files it alone again.
    void SetGroup(const Node* root);
    const Node* Group() const { return groupRoot; }

    // Rises with each collider made, and settles ties the same way in every run.
    std::uint64_t Serial() const { return serial; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDoomed() override;
    void OnMoved() override;

    PhysicsWorld& world;

private:
    friend class ColliderIndex;

    // Where the index keeps this collider.
    struct Filing {
        btDbvtNode* Leaf = nullptr;
        ColliderGroup* Group = nullptr;
        int Layer = -1;
        bool Stale = false;
    };

    void LeaveWorld();

    Shape shape;
    float extent;
    ColliderKind kind;
    std::uint64_t serial;
    Filing filing;
    const Node* groupRoot = nullptr;
    mutable PlacedShape placed;
    mutable bool isPlaced = false;
    bool inWorld = false;
};

}  // namespace engine
