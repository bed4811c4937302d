/*
 * Registers a system of plain settings, for which default construction is enough.
 */
#include "client/core/state_machine/runtime_configuration_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(RuntimeConfigurationSystem);

}  // namespace Tavrin::Ostra::Client
