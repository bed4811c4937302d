/*
 * Keeps the scene tree and works out world poses lazily: setters change local values and mark the
 * node and those below as moved, and the next read recomputes the matrix, parents first. Layers
 * are copied to a new child, while activity and doom are pushed down the tree as they change.
 * Destroy dooms a subtree at once and hands it to the Stage; EndComponents later ends its
 * components. Hooks may add or move things while a loop runs, which is why many loops go by index
 * or over a copy.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstring>

#include "engine/scene/stage.h"

namespace engine {
namespace {
std::size_t liveNodes = 0;
// One clock for all nodes, so readings taken from different nodes can be compared.
std::uint64_t offsetClock = 0;

// To the bit, so that a value of the other zero still counts as a change.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Node::Node(std::string name) : Name(std::move(name)) {
    ++liveNodes;
}

Node::~Node() {
    // Components go before the children, last added first, so each may keep references to what was there before it.
    while (!components.empty()) {
        // Taken out of both lists before its destructor runs, so nothing can find it there half
        // destroyed.
        const auto last = std::move(components.back());
        components.pop_back();
        std::erase(watchers, last.get());
    }
    while (!children.empty()) {
        // A child holds the pointer that owns it. Moved into a local, it deletes the child at the
        // end of this pass, after the child has left the list.
        const auto last = std::move(children.back()->self);
        children.pop_back();
    }
    --liveNodes;
}

std::size_t Node::LiveNodes() {
    return liveNodes;
}

Node& Node::AddChild(std::string name) {
    auto made = std::make_unique<Node>(std::move(name));
    Node& child = *made;
    child.self = std::move(made);
    child.parent = this;
    child.layer = layer;
    child.active = active;
    // A child made under a doomed node is doomed too, so searches from outside pass it by.
    child.doomed = doomed;
    children.push_back(&child);
    return child;
}

void Node::Detach() {
    std::erase(parent->children, this);
}

void Node::SetParent(Node& newParent, Keep keep) {
    if (parent == &newParent) return;
    Expect(parent != nullptr && !newParent.IsUnder(*this), "A node cannot move under itself.");
    // The world pose has to be read before the parent changes. Scale is not carried over: the
    // local scale stays, so the size in the world may change.
    const Vec3 position = keep == Keep::WorldPose ? Position() : Vec3();
    const Quat rotation = keep == Keep::WorldPose ? Rotation() : Quat();

    // Called on both sides of the move, as it stamps the ancestors of the moment: first the old
    // ones, then the new.
    NoteOffsetChange();
    Detach();
    parent = &newParent;
    newParent.children.push_back(this);
    NoteOffsetChange();
    MarkMoved();
    if (keep == Keep::WorldPose) SetPose(position, rotation);

    for (const auto& component : components) component->OnMovedInTree();

    // What was doomed stays so, wherever it moves.
    if (doomed) Stage::Bury(*this);
    // It needs no burial of its own here, since it is now reached through its parent.
    if (newParent.doomed) Doom();
    RefreshActive();
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent || index == SiblingIndex()) return;
    // The index counts places after the node is taken out. In a, b, c, moving a to 2 leaves b, c
    // and inserts at the end, giving b, c, a; an index of 9 is clamped to the same place.
    Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    for (const auto& component : components) component->OnMovedInTree();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

const Node* Node::Search(const std::function<bool(const Node&)>& matches) const {
    if (matches(*this)) return this;
    for (const Node* child : children) {
        // Doomed children are passed over unless this node is doomed itself, so a search begun
        // inside a doomed subtree still works there.
        if (child->doomed && !doomed) continue;
        if (const Node* found = child->Search(matches)) return found;
    }
    return nullptr;
}

Node* Node::Find(std::string_view name) const {
    const Node* const found = Search([&](const Node& node) { return &node != this && node.Name == name; });
    // The search gives a const node; the child's own pointer leads back to a mutable one.
    return found ? found->self.get() : nullptr;
}

Node& Node::Require(std::string_view name) const {
    Node* const found = Find(name);
    if (!found) Fail(fmt::format("There is no node '{}' under '{}'.", name, Name));
    return *found;
}

void Node::FailMissing(const char* type) const {
    Fail(fmt::format("The node '{}' has no component {}.", Name, type));
}

void Node::ForEach(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEach(visit);
}

void Node::Destroy() {
    if (doomed) return;
    Expect(parent != nullptr, "The root of the stage cannot be destroyed.");
    Stage::Bury(*this);
    Doom();
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(children)) child->Destroy();
}

void Node::Doom() {
    ForEach([](Node& node) {
        // Leaves only this node's visit, and the walk goes on below. A part destroyed earlier does
        // not hear OnDoomed twice.
        if (std::exchange(node.doomed, true)) return;
        for (std::size_t i = 0; i < node.components.size(); ++i) Guarded([&] { node.components[i]->OnDoomed(); });
    });
}

void Node::EndComponents() {
    // A hook may move a child away, which would make a walk by index miss its sibling.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->End();
    for (Node* child : std::vector(children)) {
        if (child->parent == this) child->EndComponents();
    }
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

void Node::RefreshActive() {
    // All flags are settled before any hook runs, so a hook sees the tree as it will be.
    std::vector<Node*> changed;
    const auto settle = [&changed](Node& node, const auto& recurse) -> void {
        const bool wanted = node.activeSelf && (!node.parent || node.parent->active);
        // Where the flag stays the same, nothing below can change through it, so the walk stops.
        // Switching off a parent does not descend into a child that was off already.
        if (std::exchange(node.active, wanted) == wanted) return;
        changed.push_back(&node);
        for (Node* child : node.children) recurse(*child, recurse);
    };
    settle(*this, settle);
    for (Node* node : changed) {
        // Refresh reads the flags afresh, so if an earlier hook has switched the node back,
        // nothing is called needlessly.
        for (std::size_t i = 0; i < node->components.size(); ++i) node->components[i]->Refresh();
    }
}

void Node::SetLayer(int value) {
    Expect(value >= 0 && value < 32, "A layer is a number from 0 to 31.");
    if (std::exchange(layer, value) != value) TellWatchers();
}

void Node::SetLayerRecursively(int value) {
    ForEach([value](Node& node) { node.SetLayer(value); });
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    // Refers to the component, not to its slot, so it stays valid when OnCreated adds more and the
    // vector grows.
    Component& added = *components.emplace_back(std::move(component));
    if (added.watchesMoves) watchers.push_back(&added);
    added.OnCreated();
    added.Refresh();
    // Doom has already passed over this node, so a late component is told here.
    if (doomed) added.OnDoomed();
    return added;
}

void Node::SetLocalPosition(Vec3 position) {
    if (Same(position, localPosition)) return;
    localPosition = position;
    NoteOffsetChange();
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (Same(rotation, localRotation)) return;
    localRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (Same(scale, localScale)) return;
    localScale = scale;
    NoteOffsetChange();
    MarkMoved();
}

void Node::SetLocalPose(Vec3 position, Quat rotation) {
    if (Same(position, localPosition) && Same(rotation, localRotation)) return;
    localPosition = position;
    localRotation = rotation;
    NoteOffsetChange();
    MarkMoved();
}

Quat Node::Rotation() const {
    // The update clears rotationKnown, so it must come before the test below.
    if (moved) UpdateWorld();
    if (!rotationKnown) {
        worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
        rotationKnown = true;
    }
    return worldRotation;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate stands in for the inverse, which holds for unit quaternions; normalising keeps
    // rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes(matrix);
    // A scale of 0 on an axis leaves no inverse, so the result is then the node's own origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (point - Vec3(matrix[3]));
}

std::uint32_t Node::PoseVersion() const {
    if (moved) UpdateWorld();
    return poseVersion;
}

std::uint64_t Node::OffsetClock() {
    return offsetClock;
}

void Node::NoteOffsetChange() {
    const std::uint64_t now = ++offsetClock;
    for (Node* above = parent; above; above = above->parent) above->offsetsChangedBelow = now;
}

// Below a moved node every node is marked already, so moving it again costs nothing.
void Node::MarkMoved() {
    // Stopping here is sound because UpdateWorld refreshes the parent first and new nodes start as
    // moved: a node is never up to date below one that is not.
    if (moved) return;
    moved = true;
    TellWatchers();
    for (Node* child : children) {
        if (!child->moved) child->MarkMoved();
    }
}

void Node::TellWatchers() const {
    for (std::size_t i = 0; i < watchers.size(); ++i) watchers[i]->OnMoved();
}

void Node::UpdateWorld() const {
    // The parent first, so that nothing of this node's own is held across its update.
    const Mat4* const above = parent ? &parent->WorldMatrix() : nullptr;
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    if (above) {
        const Mat4& outer = *above;
        const auto turned = [&outer](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
        // The axes are directions and take no translation; only the position adds the parent's
        // fourth column.
        world = Mat4(turned(axes[0] * localScale.x), turned(axes[1] * localScale.y), turned(axes[2] * localScale.z),
                     turned(localPosition) + outer[3]);
    } else {
        world = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
    }
    moved = false;
    rotationKnown = false;
    // Counts recomputations, not moves: three moves between two reads raise it by one.
    ++poseVersion;
}

}  // namespace engine
