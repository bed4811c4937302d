/*
 * Registers the system with its own factory, because its constructor needs the context's machine.
 */
#include "client/core/state_machine/recovery_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(RecoverySystem,
             [](const GameSystemContext& game) { return std::make_unique<RecoverySystem>(game.Machine); });

}  // namespace Tavrin::Ostra::Client
