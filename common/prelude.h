// The client speaks of the engine's types without their namespace.
#pragma once

namespace engine {}

namespace Tavrin::Ostra::Client {
using namespace engine;
}
