// Small components that do one thing to the model they are put on.
#pragma once

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Tavrin::Ostra::Client {

class RotationPerFrame final : public Component {
public:
    // Degrees about the node's own axes, in each frame however long it is.
    explicit RotationPerFrame(Vec3 rotPerFrame = Vec3(0)) : rotPerFrame(rotPerFrame) { EnableUpdates(); }

private:
    void OnUpdate() override;

    Vec3 rotPerFrame;
};

// Moves one skinned mesh onto the skeleton of another, by bone name.
class BoneImporter final : public Component {
public:
    BoneImporter(SkinnedMeshRenderer& from, SkinnedMeshRenderer& to);

    void Core();

private:
    Handle<SkinnedMeshRenderer> from;
    Handle<SkinnedMeshRenderer> to;
};

// Gives its node's renderer a copy of the mesh whose texture repeats with the node's size.
class MeshUVScaler final : public Component {
    void OnCreated() override;
};

// Picks a variant each time the node's animator enters a state whose behaviour has `animationCount` and
// `parametrCode`, the name of the parameter to set.
class AnimatorRandomTransition final : public Component {
    void OnCreated() override;
};

}  // namespace Tavrin::Ostra::Client
