// What the lobby scene offers the windows and the lobby's systems: the dressed figure and the cameras.
#pragma once

#include "client/core/prelude.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class UILobbyPresenter final : public Component {
public:
    explicit UILobbyPresenter(Node& doll) : Doll(doll) {}

    // The figure's top node, which is parked out of sight while a window covers the lobby.
    Node& Doll;
};

}  // namespace Tavrin::Ostra::Client
