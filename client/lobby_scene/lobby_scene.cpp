/*
 * Builds the lobby from its scene model, adds the figure and sets up two cameras, one for the
 * figure and one for the backdrop. The layers split the work between them: each camera's mask
 * picks what it draws. The finished parts are handed to the presenter at the end.
 */
#include "client/lobby_scene/lobby_scene.h"

#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/core/ui_framework/ui_lobby_presenter.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/lobby_scene/lobby_doll_posture_system.h"
#include "engine/model/model.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {

void BuildLobbyScene(const std::string& name, Node& scene) {
    // Comes first, because DollSpot and DollCamera are looked up among the nodes it creates.
    BuildSceneFromModel(name, scene);

    Node& doll = scene.Require("DollSpot").AddChild("Doll");
    Node& skeleton = InstantiateModel("models/figure/soldier_tp", doll);
    // Must match the layer given to the overlay camera below, or that camera would not draw the
    // figure.
    skeleton.SetLayerRecursively(LobbyLayers::LobbyChar);
    auto& bakerDataProvider = skeleton.Add<MeshBakerDataProvider>();
    // Its constructor requires the skeleton's Animator and WeaponR node, so the model has to be
    // instantiated before.
    auto& dataHolder = skeleton.Add<LobbyDollPostureDataHolder>();

    // The backdrop is seen from where the figure's camera starts, and stays put when that one moves.
    Node& marker = scene.Require("DollCamera");
    Camera& dollCamera = AddOverlayCamera(marker, LobbyLayers::LobbyChar);
    Node& viewpoint = scene.AddChild("LobbyCamera");
    viewpoint.SetPose(marker.Position(), marker.Rotation());
    auto& lobbyCamera = viewpoint.Add<Camera>();
    lobbyCamera.FieldOfView = dollCamera.FieldOfView;
    lobbyCamera.CullingMask = MaskOf(Layers::Default);

    scene.Add<UILobbyPresenter>(doll.Add<LobbyDollActionReceiverView>(), dataHolder, bakerDataProvider, lobbyCamera,
                                dollCamera);
}

Camera& AddOverlayCamera(Node& marker, int layer) {
    auto& camera = marker.Add<Camera>();
    // The angle is read from the extras of the marker node, so it is set in the scene model.
    camera.FieldOfView = ExtrasOf(marker)["fieldOfView"].AsFloat();
    camera.CullingMask = MaskOf(layer);
    // The layer number doubles as the camera's order, so overlays on different layers get
    // different orders.
    camera.Order = layer;
    camera.DrawsSky = false;
    return camera;
}

}  // namespace Tavrin::Ostra::Client
