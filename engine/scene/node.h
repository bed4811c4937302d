// A place in the scene tree: a transform, children and components.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

// A parent owns its children, and the Stage owns the roots. Keep a Handle to a node that may die before you do.
class Node final : public Tracked {
    // What a move reads of every node below the moved one, side by side: an animated figure's bones are marked and
    // read again several times a frame.
    Node* parent = nullptr;
    std::vector<Node*> children;
    // The components that asked to hear of moves, in the order in which they were added.
    std::vector<Component*> watchers;
    int layer = 0;
    mutable bool moved = true;
    // Whether worldRotation is that of the present pose: it is worked out only when asked for, most bones never are.
    mutable bool rotationKnown = false;

public:
    explicit Node(std::string name);
    ~Node();

    std::string Name;
    std::string Tag;

    // The tree. A new child is active and takes its parent's layer.
    Node& AddChild(std::string name);
    Node* Parent() const { return parent; }
    // Index into it, or copy it, where a callback may add or move children.
    const std::vector<Node*>& Children() const { return children; }
    enum class Keep { LocalPose, WorldPose };
    void SetParent(Node& newParent, Keep keep = Keep::LocalPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsUnder(const Node& ancestor) const;

    // The first descendant of that name, depth first. Require throws where Find gives null.
    Node* Find(std::string_view name) const;
    Node& Require(std::string_view name) const;
    // This node and then its descendants, depth first.
    void ForEach(const std::function<void(Node&)>& visit);

    // The node and all below it go at the end of the frame; until then they work, but no search finds them.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool value);

    int Layer() const { return layer; }
    bool IsIn(LayerMask mask) const { return (mask >> layer & 1) != 0; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (moved) UpdateWorld();
        return world;
    }
    // Changes whenever the world pose may have.
    std::uint32_t PoseVersion() const;
    // The last change to the local position or scale of a node below this one, or of where in the tree one is, as a
    // reading of a clock that rises with each such change anywhere: for what keeps how far the nodes below can lie
    // without working out their poses. Rotations do not count.
    std::uint64_t OffsetsChangedBelow() const { return offsetsChangedBelow; }
    static std::uint64_t OffsetClock();

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        const Construction construction(*this);
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    // The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        T* const found = Get<T>();
        if (!found) FailMissing(typeid(T).name());
        return *found;
    }

    // These look at this node first, and at inactive nodes too.
    template <class T>
    T* GetInParents() const {
        T* const found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        const Node* const holder = Search([](const Node& node) { return node.Get<T>() != nullptr; });
        return holder ? holder->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Search([&all](const Node& node) {
            if (T* const found = node.Get<T>()) all.push_back(found);
            return false;
        });
        return all;
    }

    // Of the whole program; endurance tests watch it for leaks.
    static std::size_t LiveNodes();

private:
    friend class Component;
    friend class Stage;

    // Tells the Component constructor which node it is being made for.
    class Construction {
    public:
        explicit Construction(Node& node);
        ~Construction();

    private:
        Node* outer;
    };

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void FailMissing(const char* type) const;
    const Node* Search(const std::function<bool(const Node&)>& matches) const;
    void Detach();
    void RefreshActive();
    void Doom();
    void EndComponents();
    void MarkMoved();
    void NoteOffsetChange();
    void TellWatchers() const;
    void UpdateWorld() const;

    std::unique_ptr<Node> self;  // Set while it is a child; the parent releases it.
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable Quat worldRotation;
    mutable std::uint32_t poseVersion = 0;
    std::uint64_t offsetsChangedBelow = 0;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
};

// Builds one copy of something under the parent and returns its top node.
using Template = std::function<Node&(Node& parent)>;

}  // namespace engine
