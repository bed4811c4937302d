// Colours the outline of a soldier's body by the side that it is on.
#pragma once

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class MeshRenderer;
}

namespace Tavrin::Ostra::Client {

class OutlineView {
public:
    enum class OutlineType { Ally, Enemy, None };

    static constexpr char OutlinePropertyName[] = "_OutlineColor";

    // The host is the baked outfit.
    explicit OutlineView(const Node& outlineHost);

    void OutlineAs(OutlineType outlineType);

private:
    Handle<MeshRenderer> outfit;
};

}  // namespace Tavrin::Ostra::Client
