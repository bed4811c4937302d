/*
 * Turns a binary glTF file into a Model. ReadGltf loads the file with tinygltf; GltfReader then
 * adds the node tree, the meshes and the clips in that order, since the later steps look nodes up
 * through nodeIndices. glTF is right-handed and the engine left-handed, so positions, normals,
 * rotations and bind poses are all mirrored in x on the way in. Anything that doesn't fit the
 * reader's expectations fails the whole load.
 */
#include "engine/model/gltf_reader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/animation/clip_set.h"
#include "engine/model/model.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using Property = AnimationChannel::Property;

constexpr Vec4 MirrorPoint(-1, 1, 1, 1);
// Mirroring x keeps a turn about x and reverses turns about y and z, so those two parts of the
// quaternion change sign. A point only has its x negated: (2, 1, 0) becomes (-2, 1, 0).
constexpr Vec4 MirrorRotation(1, -1, -1, 1);
constexpr float SameValue = 1e-5F;

Json ToJson(const tinygltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    // Integers must be tested before IsNumber, which is true for them too and would make them
    // doubles.
    if (value.IsInt()) return value.GetNumberAsInt();
    if (value.IsNumber()) return value.GetNumberAsDouble();
    if (value.IsString()) return value.Get<std::string>();

    Json json;
    // Arrays and objects share this ending: an array has no keys and an object no length, so one
    // of the two loops does nothing.
    for (int i = 0; i < static_cast<int>(value.ArrayLen()); ++i) json.Append(ToJson(value.Get(i)));
    for (const std::string& key : value.Keys()) json.Set(key, ToJson(value.Get(key)));
    return json;
}

// tinygltf leaves an absent property empty, which gives the whole fallback. Three numbers replace
// x, y and z and keep the fallback's w.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float Decode(const unsigned char* bytes, bool normalized) {
    T value;
    // The bytes need not be aligned for T, so they are copied rather than read through a cast. A
    // normalized byte of 51 becomes 51 / 255, or 0.2.
    std::memcpy(&value, bytes, sizeof(T));
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// Reads the elements of an accessor, whatever their type, as floats.
class Elements {
public:
    Elements(const tinygltf::Model& file, int index) : accessor(file.accessors.at(index)) {
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        // Tested first because the next check uses count - 1, which would wrap at 0, and because
        // an invalid stride is negative and would turn huge as a size_t.
        Expect(accessor.ByteStride(view) > 0 && accessor.count > 0, "An accessor is malformed.");
        stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a full stride: ten elements of 12 bytes
        // at a stride of 16 need 156 bytes, not 160.
        Expect(start + stride * (accessor.count - 1) + components * componentSize <= buffer.size(),
               "An accessor runs past its buffer.");
        first = buffer.data() + start;
    }

    std::size_t Count() const { return accessor.count; }

    // Four components from the given one on. Those that the element lacks are 0, 0, 0, 1.
    Vec4 At(std::size_t element, std::size_t from = 0) const {
        Expect(element < Count(), "An accessor is too short.");
        Vec4 value(0, 0, 0, 1);
        for (int i = 0; i < 4 && from + i < components; ++i) {
            value[i] = Component(first + element * stride + (from + i) * componentSize);
        }
        return value;
    }

private:
    float Component(const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return Decode<std::uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Decode<std::uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return Decode<std::uint32_t>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return Decode<float>(bytes, false);
            default:
                Fail("An accessor has a signed type.");
        }
    }

    // Refers into the loaded file, which must outlive this object. It is declared before the sizes
    // below because they are initialised from it.
    const tinygltf::Accessor& accessor;
    std::size_t components = tinygltf::GetNumComponentsInType(accessor.type);
    std::size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    std::size_t stride = 0;
    const unsigned char* first = nullptr;
};

// Keeps the two bones that pull hardest.
void Bind(Vertex& vertex, Vec4 joints, Vec4 weights) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&](int i) { return weights[i]; });
    const float second = Share(weights[order[1]], weights[order[0]] + weights[order[1]]);
    vertex.SecondWeight = static_cast<std::uint8_t>(RoundToInt(second * 255));
    vertex.Bones[0] = static_cast<std::uint8_t>(joints[order[0]]);
    vertex.Bones[1] = vertex.SecondWeight > 0 ? static_cast<std::uint8_t>(joints[order[1]]) : vertex.Bones[0];
}

// Samples a glTF curve at even steps over the clip.
std::vector<Vec4> Resampled(const Elements& times, const Elements& values, Property property, float length) {
    // At least one step, so that a clip of length 0 does not divide by zero below. Both ends get a
    // key, which makes steps + 1 of them.
    const int steps = std::max(RoundToInt(length * AnimationClip::KeysPerSecond), 1);
    std::vector<Vec4> keys;
    std::size_t before = 0;
    for (int step = 0; step <= steps; ++step) {
        const float time = length * static_cast<float>(step) / static_cast<float>(steps);
        while (before + 1 < times.Count() && times.At(before + 1).x <= time) ++before;
        const std::size_t after = std::min(before + 1, times.Count() - 1);
        const Vec4 from = values.At(before);
        Vec4 to = values.At(after);
        // A quaternion and its negative are the same rotation; choosing the nearer one makes the
        // blend take the short way round.
        if (property == Property::Rotation && glm::dot(from, to) < 0) to = -to;

        Vec4 key = Lerp(from, to, InverseLerp(times.At(before).x, times.At(after).x, time));
        if (property == Property::Position) key *= MirrorPoint;
        if (property == Property::Rotation) {
            key = glm::normalize(key) * MirrorRotation;
            // Keeps neighbouring keys on the same side, so blending between them later doesn't
            // swing the long way.
            if (!keys.empty() && glm::dot(key, keys.back()) < 0) key = -key;
        }
        keys.push_back(key);
    }
    // A track that doesn't change is cut down to one key.
    if (std::ranges::all_of(keys, [&](Vec4 key) { return glm::distance(key, keys.front()) < SameValue; })) {
        return {keys.front()};
    }
    return keys;
}

// Reads one file once: Read fills the single `model`, and a second call would fail on finding its
// nodes already known. The file is held by reference and must outlive the reader.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : file(file) {}

    std::shared_ptr<Model> Read() {
        // defaultScene is -1 if the file names none; the first scene is taken then.
        const std::vector<int>& tops = file.scenes.at(std::max(file.defaultScene, 0)).nodes;
        Expect(tops.size() == 1, "A model has exactly one top node.");
        AddNode(tops.front(), std::nullopt);
        // Meshes wait until every node is in, because a skin may name joints anywhere in the tree.
        for (const auto& [fileIndex, index] : nodeIndices) AddMesh(file.nodes[fileIndex], model->Nodes[index]);
        if (!file.animations.empty()) model->Clips = ReadClips();
        return model;
    }

private:
    void AddNode(int fileIndex, std::optional<int> parent) {
        const tinygltf::Node& source = file.nodes.at(fileIndex);
        const int index = static_cast<int>(model->Nodes.size());
        // Entered before the children are visited, so a loop in the file fails here instead of
        // recursing for ever.
        Expect(nodeIndices.emplace(fileIndex, index).second, "A node has two parents.");

        ModelNode& node = model->Nodes.emplace_back();
        // glTF stores x, y, z, w, and an absent rotation is the identity. Scale is left unmirrored
        // below, since a size along an axis has no side.
        const Vec4 rotation = ToVec4(source.rotation, {0, 0, 0, 1}) * MirrorRotation;
        node.Name = source.name;
        node.Parent = parent;
        node.Position = ToVec4(source.translation, Vec4(0)) * MirrorPoint;
        node.Rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
        node.Scale = ToVec4(source.scale, Vec4(1));
        node.Extras = ToJson(source.extras);
        // Comes last because each child adds to Nodes, which may move the elements and leave
        // `node` dangling. A parent always has a lower index than its children.
        for (const int child : source.children) AddNode(child, index);
    }

    void AddMesh(const tinygltf::Node& source, ModelNode& node) {
        if (source.mesh < 0) return;
        const std::vector<tinygltf::Primitive>& primitives = file.meshes.at(source.mesh).primitives;
        Expect(primitives.size() == 1, "A mesh has exactly one primitive.");
        const tinygltf::Skin* const skin = source.skin < 0 ? nullptr : &file.skins.at(source.skin);

        // Keyed by skin as well as mesh, because the bind poses are stored with the mesh data.
        // Nodes with the same pair share one Mesh.
        std::shared_ptr<const Mesh>& mesh = meshes[{source.mesh, source.skin}];
        if (!mesh) mesh = std::make_shared<Mesh>(ReadMesh(primitives.front(), skin));
        node.Mesh = mesh;
        if (primitives.front().material >= 0)
            node.Material = ReadMaterial(file.materials.at(primitives.front().material));
        if (!skin) return;
        // Keeps the skin's order, which the vertices' bone numbers and the bind poses also follow.
        // A joint outside the top node's tree is not in nodeIndices and fails the load.
        for (const int joint : skin->joints) node.Bones.push_back(nodeIndices.at(joint));
    }

    // The material's name in the file chooses the shading and must be one of these; its colours
    // come from the extras.
    static Material ReadMaterial(const tinygltf::Material& source) {
        static const std::map<std::string, Shading> shadings{{"lit", Shading::Lit},
                                                             {"baked", Shading::Baked},
                                                             {"sky", Shading::Sky},
                                                             {"blended", Shading::Blended},
                                                             {"additive", Shading::Additive}};
        if (!shadings.contains(source.name)) Fail("There is no shading '" + source.name + "'.");
        Material material;
        material.Shading = shadings.at(source.name);
        material.SetColors(ToJson(source.extras));
        return material;
    }

    MeshData ReadMesh(const tinygltf::Primitive& primitive, const tinygltf::Skin* skin) const {
        // Gives nullopt for an attribute the primitive lacks. POSITION is looked up directly
        // instead, so a mesh without it fails.
        const auto attribute = [&](const std::string& name) -> std::optional<Elements> {
            if (!primitive.attributes.contains(name)) return std::nullopt;
            return Elements(file, primitive.attributes.at(name));
        };
        const Elements positions(file, primitive.attributes.at("POSITION"));
        const auto normals = attribute("NORMAL");
        const auto colors = attribute("COLOR_0");
        const auto tints = attribute("_TINT");
        const auto joints = attribute("JOINTS_0");
        const auto weights = attribute("WEIGHTS_0");
        const auto coordinates = attribute("TEXCOORD_0");

        MeshData data;
        data.Vertices.resize(positions.Count());
        if (coordinates) data.TextureCoordinates.reserve(positions.Count());
        // The positions set the number of vertices; another attribute with fewer elements fails in
        // At.
        for (std::size_t i = 0; i < positions.Count(); ++i) {
            Vertex& vertex = data.Vertices[i];
            vertex.Position = positions.At(i) * MirrorPoint;
            if (normals) vertex.Normal = normals->At(i) * MirrorPoint;
            if (colors) vertex.Color = ToPixel(colors->At(i));
            if (tints) vertex.Tint = static_cast<std::uint8_t>(tints->At(i).x);
            if (joints && weights) Bind(vertex, joints->At(i), weights->At(i));
            if (coordinates) data.TextureCoordinates.emplace_back(coordinates->At(i));
        }

        // The mirror and the left-handed view cancel out, so the triangles keep their order.
        const Elements indices(file, primitive.indices);
        data.Indices.reserve(indices.Count());
        for (std::size_t i = 0; i < indices.Count(); ++i) {
            data.Indices.push_back(static_cast<std::uint32_t>(indices.At(i).x));
        }
        if (skin) data.BindPoses = ReadBindPoses(*skin);
        return data;
    }

    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
        const Elements matrices(file, skin.inverseBindMatrices);
        Mat4 mirror(1);
        mirror[0][0] = -1;
        std::vector<Mat4> poses;
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            // The mirror is its own inverse: the right one takes a point into the file's space and
            // the left one brings the result back. A matrix that moves by +2 in x thus becomes one
            // that moves by -2.
            poses.push_back(mirror * Mat4(matrices.At(i, 0), matrices.At(i, 4), matrices.At(i, 8), matrices.At(i, 12)) *
                            mirror);
        }
        return poses;
    }

    std::shared_ptr<ClipSet> ReadClips() const {
        auto clips = std::make_shared<ClipSet>();
        for (const ModelNode& node : model->Nodes) clips->Nodes.push_back({node.Name, node.Parent});
        for (const tinygltf::Animation& animation : file.animations) {
            AnimationClip& clip = clips->Clips.emplace_back();
            clip.Name = animation.name;
            // The longest sampler sets the clip's length. This has to be finished before the
            // channels are read, because every track is resampled over the whole clip, even if its
            // own curve ends sooner.
            for (const tinygltf::AnimationSampler& sampler : animation.samplers) {
                const Elements times(file, sampler.input);
                clip.Length = std::max(clip.Length, times.At(times.Count() - 1).x);
            }
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
                // The channel list belongs to the whole set, so clips that move the same property
                // of a node refer to the same entry.
                const int index = FindOrAddChannel(clips->Channels, channel);
                clip.Tracks.push_back({index, Resampled(Elements(file, sampler.input), Elements(file, sampler.output),
                                                        clips->Channels[index].Moves, clip.Length)});
            }
        }
        return clips;
    }

    int FindOrAddChannel(std::vector<AnimationChannel>& channels, const tinygltf::AnimationChannel& source) const {
        const int index = nodeIndices.at(source.target_node);
        const ModelNode& node = model->Nodes[index];
        // The third value is the node's own pose, taken from the model and so already mirrored, as
        // the tracks are.
        AnimationChannel channel{index, Property::Position, Vec4(node.Position, 1)};
        if (source.target_path == "rotation") {
            channel = {index, Property::Rotation, {node.Rotation.x, node.Rotation.y, node.Rotation.z, node.Rotation.w}};
        } else if (source.target_path == "scale") {
            channel = {index, Property::Scale, Vec4(node.Scale, 1)};
        } else {
            // Refuses whatever else glTF can animate, such as morph weights.
            Expect(source.target_path == "translation", "A clip may only move, turn and scale.");
        }

        const auto found = std::ranges::find_if(channels, [&](const AnimationChannel& other) {
            return other.Node == channel.Node && other.Moves == channel.Moves;
        });
        // Worked out before push_back, which can invalidate `found`. For a new channel it equals
        // the old size, the very index that the channel is about to get.
        const auto position = static_cast<int>(found - channels.begin());
        if (found == channels.end()) channels.push_back(channel);
        return position;
    }

    const tinygltf::Model& file;
    std::shared_ptr<Model> model = std::make_shared<Model>();
    // From a node's index in the file to its index in the model. Only nodes reached from the top
    // node are in it.
    std::map<int, int> nodeIndices;
    std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> meshes;
};

}  // namespace

// Lookups through at() throw standard exceptions when an index is out of range; they end in the
// handler below, which adds the file's path to the message.
std::shared_ptr<Model> ReadGltf(const std::filesystem::path& file) {
    try {
        tinygltf::Model contents;
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&contents, &error, &warning, file.string())) Fail(error);
        return GltfReader(contents).Read();
    } catch (const std::exception& fault) {
        Fail(fmt::format("Can't read the model {}: {}", file.string(), fault.what()));
    }
}

}  // namespace engine
