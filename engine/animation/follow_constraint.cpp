/*
 * Copies the source's position, and for Pose its rotation too, in every late phase while enabled,
 * and at once when a source is set.
 */
#include "engine/animation/follow_constraint.h"

#include "engine/reactive/loop.h"

namespace engine {

void FollowConstraint::OnEnabled() {
    whileEnabled += EveryFrame(Phase::Late).Subscribe([this] { Follow(); });
}

void FollowConstraint::SetSource(Handle<Node> node) {
    source = std::move(node);
    Follow();
}

void FollowConstraint::Follow() {
    if (!source) return;
    GetNode().SetPosition(source->Position());
    if (follows == Follows::Pose) GetNode().SetRotation(source->Rotation());
}

}  // namespace engine
