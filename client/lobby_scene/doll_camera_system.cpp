/*
 * Looks up a viewport and a local position by adjustment type and writes both to the lobby
 * figure's camera. AdjustCamera works on the camera that InjectDollCamera stored, so the injection
 * has to come first.
 */
#include "client/lobby_scene/doll_camera_system.h"

#include <fmt/format.h>
#include <map>

#include "client/core/logging/log_system.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(DollCameraSystem);

void DollCameraSystem::AdjustCamera(CameraAdjustmentType type) const {
    struct Framing {
        // Left, bottom or top offset, width and height, as fractions of the screen: a width of 0.5
        // from 0.5 is the right half.
        ViewRect Viewport;
        Vec3 Position;
    };
    using enum CameraAdjustmentType;
    static const std::map<CameraAdjustmentType, Framing> Framings{
        {Original, {{0, 0, 1, 1}, {0, 1.33F, -2.435F}}},
        {Profile, {{0.5F, 0, 0.5F, 0.92F}, {0, 0.91F, -4}}},
        // The customization windows keep their lists on the left half and the figure on the right.
        {Customization, {{0.5F, 0, 0.5F, 1}, {0, 1, -4}}},
        {CustomizationEdit, {{0.5F, 0, 0.5F, 1}, {0, 1.05F, -3.6F}}}};
    const auto framing = Framings.find(type);
    if (framing == Framings.end()) {
        // One entry holds both values, so an unregistered type lacks both and logs two errors; the
        // camera keeps its framing.
        for (const char* missing : {"view", "position"}) {
            LogSystem::Instance().LogError(
                fmt::format("No {} is registered for {} camera adjustment type.", missing, EnumName(type)));
        }
        return;
    }
    dollCamera->Viewport = framing->second.Viewport;
    dollCamera->GetNode().SetLocalPosition(framing->second.Position);
}

}  // namespace Tavrin::Ostra::Client
