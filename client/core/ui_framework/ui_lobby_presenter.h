// What the lobby scene offers the windows and the lobby's systems: the player's figure and the cameras.
#pragma once

#include "common/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Tavrin::Ostra::Client {

class LobbyDollActionReceiverView;
class LobbyDollPostureDataHolder;
class MeshBakerDataProvider;

class UILobbyPresenter final : public Component {
public:
    UILobbyPresenter(LobbyDollActionReceiverView& receiverView, LobbyDollPostureDataHolder& dollDataHolder,
                     MeshBakerDataProvider& dollBakerDataProvider, Camera& lobbyCamera, Camera& dollCamera)
        : ReceiverView(receiverView),
          dollDataHolder(dollDataHolder),
          dollBakerDataProvider(dollBakerDataProvider),
          LobbyCamera(lobbyCamera),
          dollCamera(dollCamera) {}

    LobbyDollActionReceiverView& ReceiverView;
    LobbyDollPostureDataHolder& dollDataHolder;
    MeshBakerDataProvider& dollBakerDataProvider;
    Camera& LobbyCamera;
    Camera& dollCamera;
};

}  // namespace Tavrin::Ostra::Client
