// The lobby's scene: a backdrop, and the player's figure drawn over it by a camera of its own.
#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
}

namespace Tavrin::Ostra::Client {

namespace LobbyLayers {
inline constexpr int LobbyChar = 18;
inline constexpr int ResourceProps = 19;
}  // namespace LobbyLayers

// A builder for the Stage; the scene gets a UILobbyPresenter.
void BuildLobbyScene(const std::string& name, Node& scene);

// A camera on a model's marker that draws one layer over the backdrop.
Camera& AddOverlayCamera(Node& marker, int layer);

}  // namespace Tavrin::Ostra::Client
