// A behaviour attached to a node, which owns it. Its member coroutines die with it.
#pragma once

#include "engine/async/task.h"
#include "engine/base/handle.h"
#include "engine/reactive/subscription.h"

namespace engine {

class Node;

// Made by Node::Add. The node is known from the start, so constructors and member initialisers may use it.
class Component : public Tracked, public TaskOwner {
public:
    Component();
    virtual ~Component() = default;

    Node& GetNode() const { return node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on a node that is active in the hierarchy: between OnEnabled and OnDisabled.
    bool IsLive() const { return live; }

protected:
    // Once, at the end of Node::Add, whether or not the node is active.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Every frame while live, after a call of EnableUpdates.
    virtual void OnUpdate() {}
    // After a call of WatchMoves: the node's world pose is about to differ from what was last read. Called in the
    // middle of the move, so only note it; it comes again only once the pose has been read. A change of layer
    // counts as a move.
    virtual void OnMoved() {}
    // The node has a new parent, or a new place among its siblings.
    virtual void OnMovedInTree() {}
    // At once when Destroy is called on the node or one above it.
    virtual void OnDoomed() {}
    // At the end of that frame, after OnDisabled, while every node being destroyed still exists.
    virtual void OnDestroyed() {}

    // Call these from the constructor or OnCreated.
    void EnableUpdates() { updates = true; }
    void WatchMoves();

    DisposableGroup whileEnabled;
    DisposableGroup whileAlive;

private:
    friend class Node;

    void Refresh();
    void End();

    Node& node;
    bool enabled = true;
    bool live = false;
    bool updates = false;
    bool watchesMoves = false;
    bool ended = false;
};

}  // namespace engine
