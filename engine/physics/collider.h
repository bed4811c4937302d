// Gives a node a volume that rays hit and sensors notice and that, unless it is a trigger, stops what moves.
#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/node.h"

struct btDbvtNode;

namespace engine {

class PhysicsWorld;

enum class ColliderKind { Solid, Trigger };

// It is on its node's layer, follows the node at once, and counts while it is live and the node is not doomed.
class Collider : public Component {
public:
    explicit Collider(Shape shape, ColliderKind kind = ColliderKind::Solid);
    ~Collider() override;

    const Shape& GetShape() const { return shape; }
    void SetShape(Shape value);
    bool IsTrigger() const { return kind == ColliderKind::Trigger; }
    bool IsInWorld() const { return inWorld; }
    const PlacedShape& Placed() const;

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
        int Layer = -1;
        bool Stale = false;
    };

    void LeaveWorld();

    Shape shape;
    ColliderKind kind;
    std::uint64_t serial;
    Filing filing;
    mutable PlacedShape placed;
    mutable bool isPlaced = false;
    bool inWorld = false;
};

}  // namespace engine
