/*
 * Keeps a collider's cached placement and its entry in the world's index in step with its node. A
 * move or a new shape only drops the cache and marks the entry stale; the shape is placed again
 * when Placed is next called.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/reactive/loop.h"

namespace engine {
namespace {

// An upper bound by the triangle inequality: a centre 1 away, a half core 0.5 long and a radius of
// 0.2 give 1.7.
float ExtentOf(const Shape& shape) {
    return glm::length(shape.Center) + glm::length(shape.HalfCore) + shape.Radius;
}

}  // namespace

Collider::Collider(Shape shape, ColliderKind kind)
    : world(Loop::Service<PhysicsWorld>()),
      shape(shape),
      extent(ExtentOf(shape)),
      kind(kind),
      serial(world.NextSerial()) {
    WatchMoves();
}

Collider::~Collider() {
    if (inWorld) world.Index.Remove(*this);
}

void Collider::SetShape(Shape value) {
    shape = value;
    extent = ExtentOf(shape);
    OnMoved();
}

void Collider::SetGroup(const Node* root) {
    if (std::exchange(groupRoot, root) == root || !inWorld) return;
    // Removal clears the filing, so MarkStale finds no layer and files the collider under the new
    // root.
    world.Index.Remove(*this);
    world.Index.MarkStale(*this);
}

const PlacedShape& Collider::Placed() const {
    if (!isPlaced) placed = PlacedShape::Of(shape, GetNode().WorldMatrix());
    isPlaced = true;
    return placed;
}

void Collider::OnEnabled() {
    inWorld = !GetNode().IsDoomed();
    OnMoved();
}

void Collider::OnDisabled() {
    LeaveWorld();
}

void Collider::OnDoomed() {
    LeaveWorld();
}

void Collider::OnMoved() {
    isPlaced = false;
    if (inWorld) world.Index.MarkStale(*this);
}

void Collider::LeaveWorld() {
    // A node doomed and then disabled comes here twice, but ColliderLeft is emitted once.
    if (!std::exchange(inWorld, false)) return;
    world.Index.Remove(*this);
    world.ColliderLeft.Emit(this);
}

}  // namespace engine
