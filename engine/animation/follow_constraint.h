// Keeps its node on another one that is not its parent, once that one has been animated.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class FollowConstraint final : public Component {
public:
    enum class Follows { Pose, Position };

    explicit FollowConstraint(Follows follows = Follows::Pose) : follows(follows) {}

    // Without a source the node stays where it is.
    void SetSource(Handle<Node> node);
    Node* Source() const { return source.Get(); }

private:
    void OnEnabled() override;
    void Follow();

    Follows follows;
    Handle<Node> source;
};

}  // namespace engine
