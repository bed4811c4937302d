/*
 * Applies the system macro to the event bus, whose own code is all in its header.
 */
#include "client/core/events/events_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(EventsSystem);

}  // namespace Tavrin::Ostra::Client
