#include "client/lobby_scene/resource_rotator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/core/resources/resource_system.h"
#include "client/lobby_scene/lobby_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ResourceRotator);

namespace {

constexpr const char* ResourceContainerResourceId = "5c9a1ed1caf3721fb050ec09";
constexpr Vec3 UnderEarthPosition{0, -1000, 0};
constexpr Vec3 InitialInstanceRotation{0, 230, 0};
// Indexed by RotatorAlignment.
constexpr std::array Viewports{ViewRect{0.25F, 0, 1, 1}, ViewRect{0.52F, 0.2F, 0.44F, 0.6F},
                               ViewRect{0.55F, 0.4F, 0.4F, 0.4F}};

// A studio light that follows the preview camera: a warm key from its upper left and a soft fill, so that the dark
// metal of a weapon reads as well as on its card. The lobby's sun is meant for the yard, not for a model on a stand.
Atmosphere PreviewLight(const Node& camera) {
    Atmosphere light;
    light.ToSun = camera.Rotation() * glm::normalize(Vec3(-0.35F, 0.55F, -0.75F));
    light.SunColor = {0.62F, 0.59F, 0.54F};
    light.AmbientSky = {1.15F, 1.16F, 1.2F};
    light.AmbientGround = {0.95F, 0.95F, 0.98F};
    return light;
}

// Takes the preview down when its control says so.
class PreviewContainer final : public Component {
public:
    explicit PreviewContainer(const RotatorControl& control) {
        whileAlive += control.Disposed.Subscribe([this] { GetNode().Destroy(); });
    }
};

}  // namespace

std::shared_ptr<RotatorControl> ResourceRotator::CreateRotator(const std::string& resourceId,
                                                               RotatorAlignment alignment, Vec3 rotationOffset) const {
    const ViewRect viewport = Viewports.at(static_cast<std::size_t>(alignment));
    ResourceSystem& resources = ResourceSystem::Instance();
    Node& container = resources.Instantiate(ResourceContainerResourceId, Stage::ActiveScene());
    Node& anchor = container.Require("weaponAnchor");
    Node& item = resources.Instantiate(resourceId, anchor);
    const Node& center = item.Require("CenterAnchor");
    const float reach = glm::distance(center.LocalPosition(), item.Require("BoundaryAnchor").LocalPosition());

    // Turned first and centred after, so that a weapon laid on its side (the knife) turns about its middle and
    // stands where the others do, not below them.
    item.SetRotation(Euler(rotationOffset));
    item.SetPosition(item.Position() + (item.Position() - center.Position()));
    item.SetLayerRecursively(LobbyLayers::ResourceProps);
    anchor.SetPose(UnderEarthPosition, anchor.Rotation() * Euler(InitialInstanceRotation));

    Camera& camera = AddOverlayCamera(container.Require("weaponCamera"), LobbyLayers::ResourceProps);
    camera.Viewport = viewport;
    camera.OwnLight = PreviewLight(camera.GetNode());
    // Fitted across the view as on a 16:9 screen at most: across the wider view of a phone or a 21:9 screen, the
    // weapon would stand taller than its view and reach into the panels above it.
    const float widest = viewport.Width / viewport.Height * (16.0F / 9.0F);
    const float across = std::min(camera.Aspect(), widest);
    const float distance = reach / std::tan(camera.FieldOfView * across * 0.5F * Deg2Rad);
    camera.GetNode().SetPosition(UnderEarthPosition - Axis::Forward * distance);

    auto control = std::make_shared<RotatorControl>(anchor, item);
    container.Add<PreviewContainer>(*control);
    return control;
}

}  // namespace Tavrin::Ostra::Client
