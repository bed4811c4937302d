/*
 * Hands each frame rate that the player's setting reports to the device, after logging it.
 */
#include "client/core/resources/frame_rate_system.h"

#include <fmt/format.h>

#include "client/core/logging/log_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(FrameRateSystem);

void FrameRateSystem::Init(IGameSystemLocator& locator) {
    // Keeping the subscription in a member lets Deinit end it; the callback itself captures
    // nothing of this system.
    following = locator.GetSystem<UserLocalSettingsSystem>().TargetFrameRate.Subscribe([](int frameRate) {
        LogSystem::Instance().Log(
            fmt::format("[{}] FrameRate is set to {}.", SystemName<FrameRateSystem>(), frameRate));
        Loop::Service<Device>().TargetFrameRate = frameRate;
    });
}

}  // namespace Tavrin::Ostra::Client
