// Keeps the frame cap at the rate that the player chose.
#pragma once

#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

enum class GraphicsFrameRateType { Low = 30, Medium = 45, High = 60, Ultra = 120 };

class FrameRateSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;
    // The last rate stays in force.
    void Deinit() override { following.Dispose(); }

private:
    Subscription following;
};

}  // namespace Tavrin::Ostra::Client
