// A tree of nodes with meshes, colliders and clips, read from a binary glTF file, of which copies are put into scenes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

class Mesh;
struct ClipSet;

struct ModelNode {
    std::string Name;
    std::optional<int> Parent;
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};
    std::shared_ptr<const engine::Mesh> Mesh;
    engine::Material Material;
    std::vector<int> Bones;
    Json Extras;
};

// The extras "tag", "layer", "active", "collider" and "environment" are applied; all of them stay readable.
class Model : public std::enable_shared_from_this<Model> {
public:
    // The top node first, and every parent before its children.
    std::vector<ModelNode> Nodes;
    // Null for a model without any.
    std::shared_ptr<const ClipSet> Clips;

    static std::shared_ptr<Model> Load(const std::string& path);

    // Returns the copy's top node, which has the Animator if there are clips.
    Node& Instantiate(Node& parent) const;
};

// Puts a copy of the model at that resource path, as "models/props/medkit", under the parent. Throws if there is none.
Node& InstantiateModel(const std::string& path, Node& parent);

// What the node's model says about it; null for a node without extras.
const Json& ExtrasOf(const Node& node);

// Fills a scene from "scenes/<name>": a builder for the Stage.
void BuildSceneFromModel(const std::string& name, Node& scene);

}  // namespace engine
