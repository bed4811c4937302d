/*
 * Turns a loaded node tree into live scene nodes. Load finds the asset and hands it to the glTF
 * reader; Instantiate then copies the tree in two passes, first placing the nodes, then adding
 * components, because a skinned mesh may name bones that come later in the list. The JSON extras
 * of a source node set its tag, layer, collider and the like, and remain reachable from the copy
 * through ExtrasOf.
 */
#include "engine/model/model.h"

#include "engine/animation/animator.h"
#include "engine/model/gltf_reader.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/environment.h"
#include "engine/render/json_values.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// It shares the whole model, which thus stays loaded for as long as a copy exists.
class NodeExtras final : public Component {
public:
    explicit NodeExtras(std::shared_ptr<const Json> data) : Data(std::move(data)) {}

    const std::shared_ptr<const Json> Data;
};

// The first key found decides, in the order box, sphere, capsule. A capsule array of fewer than
// two items throws.
Shape ReadShape(const Json& json) {
    const Vec3 center = ReadVec3(json["center"]);
    if (const Json* size = json.Find("box")) return Shape::Box(ReadVec3(*size), center);
    if (const Json* radius = json.Find("sphere")) return Shape::Sphere(radius->AsFloat(), center);
    const Json::Array& capsule = json["capsule"].Items();
    return Shape::Capsule(capsule.at(0).AsFloat(), capsule.at(1).AsFloat(), center);
}

Node& Place(const ModelNode& source, Node& parent) {
    Node& node = parent.AddChild(source.Name);
    node.SetLocalPose(source.Position, source.Rotation);
    node.SetLocalScale(source.Scale);
    if (const Json* tag = source.Extras.Find("tag")) node.Tag = tag->AsString();
    if (const Json* layer = source.Extras.Find("layer")) node.SetLayer(Layers::FromName(layer->AsString()));
    if (const Json* active = source.Extras.Find("active")) node.SetActive(active->AsBool());
    return node;
}

void Equip(const ModelNode& source, Node& node, const std::vector<Handle<Node>>& all) {
    if (!source.Bones.empty()) {
        auto& renderer = node.Add<SkinnedMeshRenderer>(source.Mesh, source.Material);
        for (const int bone : source.Bones) renderer.Bones.push_back(all.at(bone));
        // Parents come before children in the list, so the lowest index is a bone with no other
        // listed bone above it: bones 7, 4 and 5 give node 4.
        renderer.RootBone = all.at(std::ranges::min(source.Bones));
    } else if (source.Mesh) {
        node.Add<MeshRenderer>(source.Mesh, source.Material);
    }
    if (const Json* collider = source.Extras.Find("collider")) {
        const bool trigger = (*collider)["trigger"] == Json(true);
        node.Add<Collider>(ReadShape(*collider), trigger ? ColliderKind::Trigger : ColliderKind::Solid);
    }
    if (const Json* occluder = source.Extras.Find("occluder")) {
        std::vector<std::string> sides;
        for (const Json& side : (*occluder)["sides"].Items()) sides.push_back(side.AsString());
        node.Add<Occluder>(ReadVec3((*occluder)["box"]), Occluder::ReadSides(sides));
    }
    if (const Json* environment = source.Extras.Find("environment")) {
        node.Add<Environment>(Atmosphere::Read(*environment));
    }
}

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& path) {
    const auto file = FindAsset(path + ".glb");
    return file ? ReadGltf(*file) : nullptr;
}

Node& Model::Instantiate(Node& parent) const {
    std::vector<Handle<Node>> made;
    made.reserve(Nodes.size());
    for (const ModelNode& source : Nodes)
        made.emplace_back(Place(source, source.Parent ? *made[*source.Parent] : parent));

    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        const Json& extras = Nodes[i].Extras;
        // The top node gets the component even with null extras, so that each copy holds on to the
        // model. The pointer shares ownership of the model while pointing at the extras inside it,
        // which requires the model itself to be owned by a shared_ptr.
        if (i == 0 || !extras.IsNull())
            made[i]->Add<NodeExtras>(std::shared_ptr<const Json>(shared_from_this(), &extras));
        Equip(Nodes[i], *made[i], made);
    }
    Node& top = *made.at(0);
    // The handles are given away here, so this must follow the last use of made; top refers to the
    // node itself and stays valid.
    if (Clips) top.Add<Animator>(Clips, std::move(made));
    return top;
}

Node& InstantiateModel(const std::string& path, Node& parent) {
    return Resources::Require<Model>(path)->Instantiate(parent);
}

const Json& ExtrasOf(const Node& node) {
    // Static, so that the reference returned for a node without the component stays valid.
    static const Json none;
    const auto* const extras = node.Get<NodeExtras>();
    return extras ? *extras->Data : none;
}

void BuildSceneFromModel(const std::string& name, Node& scene) {
    InstantiateModel("scenes/" + name, scene);
}

}  // namespace engine
