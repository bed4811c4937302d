/*
 * Builds jointed rigid bodies on a skeleton and switches them between kinematic and simulated. The
 * constructor walks the table of parts, notes each bone's local pose and ends in Disable, so the
 * bones start out free for animation. Active frees the bodies and pushes the chest; Disable
 * reverses that and restores the noted poses.
 */
#include "client/battle_actors/presentation/ragdoll_controller.h"

#include <array>

#include "engine/physics/rigid_body.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float DeadForcePower = 50;
// How far from the pushed bone the push may land; any further and the body would cartwheel.
constexpr float LongestLever = 0.12F;

struct RagdollPart {
    const char* Bone;
    const char* Parent;
    float Mass;
    float Swing;
    float Twist;
};

// Parents come first.
constexpr std::array<RagdollPart, 11> Parts{{
    {"Hips", nullptr, 6, 0, 0},
    {"Chest", "Hips", 8, 25, 20},
    {"Head", "Chest", 2, 35, 35},
    {"UpperArmL", "Chest", 1.2F, 80, 35},
    {"UpperArmR", "Chest", 1.2F, 80, 35},
    {"ForearmL", "UpperArmL", 1, 55, 15},
    {"ForearmR", "UpperArmR", 1, 55, 15},
    {"ThighL", "Hips", 3, 40, 15},
    {"ThighR", "Hips", 3, 40, 15},
    {"ShinL", "ThighL", 2, 30, 8},
    {"ShinR", "ThighR", 2, 30, 8},
}};

Collider& AddCollider(Node& bone) {
    // A bone named Chest needs a node HitZone_Chest. The shape goes onto a new child, so the hit
    // zone keeps its own layer and collider.
    const Node& zone = bone.Require("HitZone_" + bone.Name);
    Node& node = bone.AddChild("Ragdoll_" + bone.Name);
    node.SetLayer(Layers::Ragdoll);
    node.SetLocalPose(zone.LocalPosition(), zone.LocalRotation());
    return node.Add<Collider>(zone.Require<Collider>().GetShape());
}

}  // namespace

RagdollController::RagdollController() {
    for (const RagdollPart& part : Parts) {
        Node& bone = GetNode().Require(part.Bone);
        auto& rigidBody = bone.Add<RigidBody>(AddCollider(bone), part.Mass);
        // The joint needs the parent's body to exist already, which the order of the table
        // ensures. The hips have no parent and stay unjointed.
        if (part.Parent) bone.Add<Joint>(GetNode().Require(part.Parent).Require<RigidBody>(), part.Swing, part.Twist);
        // The skeleton must stand in its rest pose here, because Disable returns to these values.
        rigs.push_back({&rigidBody, bone.LocalPosition(), bone.LocalRotation()});
    }
    body = &GetNode().Require("Chest").Require<RigidBody>();
    Disable();
}

void RagdollController::Active(Vec3 hitPosition, Vec3 hitDirection) {
    for (const Rig& rig : rigs) {
        rig.Body->GetCollider().SetEnabled(true);
        rig.Body->SetKinematic(false);
    }
    // A hit with no usable numbers still lets the body fall, just without a push.
    if (!IsFinite(hitPosition) || !IsFinite(hitDirection)) return;
    const Vec3 center = body->GetCollider().Placed().Center;
    // The push has the same strength however long hitDirection is. A hit 0.4 from the chest's
    // centre is applied 0.12 from it, on the same side.
    body->AddImpulseAt(Normalized(hitDirection) * DeadForcePower,
                       center + ClampMagnitude(hitPosition - center, LongestLever));
}

void RagdollController::Disable() {
    for (const Rig& rig : rigs) {
        // Physics lets go of the bone before its pose is written.
        rig.Body->SetKinematic(true);
        rig.Body->GetCollider().SetEnabled(false);
        rig.Body->GetNode().SetLocalPose(rig.RestPosition, rig.RestRotation);
    }
}

}  // namespace Tavrin::Ostra::Client
