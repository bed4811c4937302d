/*
 * Runs a component's life from its binding to a node to its end. Refresh compares what should be
 * live with what is and calls the hooks on a difference, so it may be called at any time.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/reactive/loop.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Node* underConstruction = nullptr;

Node& NodeUnderConstruction() {
    Expect(underConstruction != nullptr, "A component is made with Node::Add.");
    return *underConstruction;
}

}  // namespace

// The previous node is kept and put back, so a constructor may itself add components to other
// nodes.
Node::Construction::Construction(Node& node) : outer(std::exchange(underConstruction, &node)) {}

Node::Construction::~Construction() {
    underConstruction = outer;
}

Component::Component() : node(NodeUnderConstruction()) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::WatchMoves() {
    if (std::exchange(watchesMoves, true)) return;
    // From OnCreated, when the node holds it already; from the constructor, the node takes it in as it is added.
    if (std::ranges::any_of(node.components, [this](const auto& held) { return held.get() == this; }))
        node.watchers.push_back(this);
}

void Component::Refresh() {
    const bool wanted = enabled && !ended && node.IsActive();
    if (live == wanted) return;
    // Set before the hooks run, so a Refresh from inside one finds nothing left to do.
    live = wanted;
    if (live) {
        if (updates) whileEnabled += EveryFrame().Subscribe([this] { OnUpdate(); });
        Guarded([this] { OnEnabled(); });
    } else {
        whileEnabled.Clear();
        Guarded([this] { OnDisabled(); });
    }
}

void Component::End() {
    if (std::exchange(ended, true)) return;
    // With `ended` already set this can only switch off, so OnDisabled comes before OnDestroyed.
    Refresh();
    Guarded([this] { OnDestroyed(); });
    CancelTasks();
    whileAlive.Clear();
}

}  // namespace engine
