/*
 * Holds four independent components that share no state. One turns its node every frame, one
 * rebinds a skinned mesh when Core is called, one rescales texture coordinates once on creation,
 * and one sets an animator parameter on entering a state.
 */
#include "client/battle_actors/model_utilities/model_behaviours.h"

#include "client/core/logging/log_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/math/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {

void RotationPerFrame::OnUpdate() {
    // Normalizing keeps rounding errors from building up over many frames.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Euler(rotPerFrame)));
}

BoneImporter::BoneImporter(SkinnedMeshRenderer& from, SkinnedMeshRenderer& to) : from(from), to(to) {}

// It is `to` that changes skeleton; `from` only lends its bones. Both renderers must still exist.
void BoneImporter::Core() {
    LogSystem::Instance().Log(to->RootBone->Name);
    to->Rebind(from->Bones);
}

void MeshUVScaler::OnCreated() {
    auto& meshFilter = GetNode().Require<MeshRenderer>();
    const Vec3 scale = GetNode().LocalScale();
    MeshData data = meshFilter.Mesh->Data();
    // Scale x stretches u and scale z stretches v, while y is ignored: at scale (4, 1, 2) the
    // coordinate (1, 1) becomes (4, 2). Later changes of scale are not followed.
    for (Vec2& coordinate : data.TextureCoordinates) coordinate *= Vec2(scale.x, scale.z);
    // A new mesh, so that other renderers sharing the old one keep their coordinates.
    meshFilter.Mesh = std::make_shared<Mesh>(std::move(data));
}

void AnimatorRandomTransition::OnCreated() {
    auto& animator = GetNode().Require<Animator>();
    whileAlive += animator.StateEntered.Subscribe([&animator](const AnimatorState* state) {
        const Json* const animationCount = state->Behaviour.Find("animationCount");
        // States without a count are left alone. One that has a count must name its parameter too.
        if (!animationCount) return;
        animator.SetInteger(state->Behaviour["parametrCode"].AsString(), Random::Range(0, animationCount->AsInt()));
    });
}

}  // namespace Tavrin::Ostra::Client
