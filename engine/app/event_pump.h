// Hands the window system's events to the input queue and the device, and the game's wishes back to it.
#pragma once

namespace engine {

void PumpEvents();

}  // namespace engine
