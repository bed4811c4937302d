// Lets the server name the records and content documents it shares with the client without qualification.
#pragma once

#include "common/prelude.h"

namespace Tavrin::Ostra::LocalServer {

using namespace Client;

}  // namespace Tavrin::Ostra::LocalServer
