/*
 * Places meshes in the world: a rigid one by its node's matrix, a skinned one by its bones.
 * Combine folds several skinned parts into one mesh, whose bind poses and the renderer's Bones are
 * parallel lists. WorldBounds and PoseBones walk both by the same index, and take each bone
 * through Bone(), which falls back to the renderer's own node.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

// Parts share a bone when they were bound to it in the same pose.
std::uint8_t MergeBone(const Handle<Node>& bone, const Mat4& bindPose, std::vector<Handle<Node>>& bones,
                       std::vector<Mat4>& bindPoses) {
    std::size_t index = 0;
    while (index < bones.size() && (bones[index] != bone || bindPoses[index] != bindPose)) ++index;
    // Both lists grow together, so one number names a bone and its pose.
    if (index == bones.size()) {
        bones.push_back(bone);
        bindPoses.push_back(bindPose);
    }
    return static_cast<std::uint8_t>(index);
}

}  // namespace

void MeshRenderer::OnEnabled() {
    // Forgets the last reading, so the first AdaptToSunlight after enabling takes a full step of 1
    // instead of easing from an old value.
    adaptedAt.reset();
    whileEnabled += RenderWorld::Get().Meshes.Add(*this);
}

Bounds MeshRenderer::WorldBounds() const {
    return Mesh->LocalBounds().Transformed(GetNode().WorldMatrix());
}

float MeshRenderer::AdaptToSunlight(float share) {
    constexpr double SharePerSecond = 4;
    // A call 0.05 s after the last may move the share by 0.2.
    const double step = adaptedAt ? (Time::Now() - *adaptedAt) * SharePerSecond : 1;
    adaptedAt = Time::Now();
    return sunlight = MoveTowards(sunlight, share, static_cast<float>(step));
}

void SkinnedMeshRenderer::Rebind(std::span<const Handle<Node>> skeleton) {
    const auto rebind = [skeleton](Handle<Node>& bone) {
        const auto namesake = [&](const Handle<Node>& other) { return bone && other && other->Name == bone->Name; };
        // The first namesake wins. Only handles are swapped, so the order still matches the mesh's
        // bind poses.
        if (const auto found = std::ranges::find_if(skeleton, namesake); found != skeleton.end()) bone = *found;
    };
    std::ranges::for_each(Bones, rebind);
    rebind(RootBone);
}

SkinnedMeshRenderer& SkinnedMeshRenderer::Combine(std::span<const SkinnedMeshRenderer* const> parts, Node& result) {
    MeshData combined;
    // Sized at once: a figure is combined at each spawn, and a list that grows leaves its old stores behind.
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const SkinnedMeshRenderer* part : parts) {
        vertices += part->Mesh->Data().Vertices.size();
        indices += part->Mesh->Data().Indices.size();
    }
    combined.Vertices.reserve(vertices);
    combined.Indices.reserve(indices);
    std::vector<Handle<Node>> bones;
    for (const SkinnedMeshRenderer* part : parts) {
        const MeshData& data = part->Mesh->Data();
        std::vector<std::uint8_t> boneNumbers;
        for (std::size_t bone = 0; bone < data.BindPoses.size(); ++bone) {
            boneNumbers.push_back(MergeBone(part->Bones.at(bone), data.BindPoses[bone], bones, combined.BindPoses));
        }

        // Taken before this part's vertices are added: after a part of 100 vertices, index 5
        // becomes 105.
        const auto firstVertex = static_cast<std::uint32_t>(combined.Vertices.size());
        for (const std::uint32_t index : data.Indices) combined.Indices.push_back(firstVertex + index);
        for (Vertex vertex : data.Vertices) {
            vertex.Color = ToPixel(ToVec4(vertex.Color) * part->Material.TintOf(vertex.Tint).ToVec4());
            // The tint is now in the colour; a number left here would have the new material
            // multiply it again.
            vertex.Tint = 0;
            // From the part's own numbering to the merged one; throws if the part has no such
            // bone.
            for (std::uint8_t& bone : vertex.Bones) bone = boneNumbers.at(bone);
            combined.Vertices.push_back(vertex);
        }
    }

    auto& renderer =
        result.Add<SkinnedMeshRenderer>(std::make_shared<engine::Mesh>(std::move(combined)), engine::Material{});
    renderer.Bones = std::move(bones);
    if (!parts.empty()) renderer.RootBone = parts.front()->RootBone;
    return renderer;
}

const Node& SkinnedMeshRenderer::Bone(std::size_t index) const {
    return index < Bones.size() && Bones[index] ? *Bones[index] : GetNode();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (std::size_t bone = 0; bone < Mesh->Data().BindPoses.size(); ++bone) {
        // Bones that move no vertex would only swell the box.
        if (const float reach = Mesh->BoneReach(bone); reach > 0) bounds.Add(Bone(bone).Position(), reach);
    }
    return bounds;
}

void SkinnedMeshRenderer::PoseBones(std::vector<Vec4>& rows) const {
    rows.clear();
    const std::vector<Mat4>& bindPoses = Mesh->Data().BindPoses;
    for (std::size_t bone = 0; bone < bindPoses.size(); ++bone) {
        // glm stores columns, so the transpose turns the first three rows into pose[0] to pose[2].
        // Every bone gets its rows, even an idle one, so that bone 2 begins at rows[6].
        const Mat4 pose = glm::transpose(Bone(bone).WorldMatrix() * bindPoses[bone]);
        rows.insert(rows.end(), {pose[0], pose[1], pose[2]});
    }
}

}  // namespace engine
