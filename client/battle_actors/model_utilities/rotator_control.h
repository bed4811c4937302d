// Turns a displayed model as the player drags it.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class RotatorControl {
public:
    RotatorControl(Node& anchor, Node& instance) : anchor(anchor), instance(instance) {}

    // Whoever built the preview takes it down on this.
    Subject<> Disposed;

    // In degrees: y yaws, and x raises the model's front, up to some 17 degrees either way.
    void Rotate(float x, float y);
    Node* GetRootInstance() const { return instance.Get(); }
    void Dispose() { Disposed.Emit(); }

private:
    Handle<Node> anchor;
    Handle<Node> instance;
};

}  // namespace Tavrin::Ostra::Client
