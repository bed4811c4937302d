// Whether a server's host names this machine, so that a server that is not running there is one the user can start.
#pragma once

#include <string>

namespace engine {

// True for the loopback names and addresses, this machine's own name and an address of one of its interfaces. No name
// is looked up: a host that only the network can resolve is taken as another machine's.
bool IsThisMachine(const std::string& host);

}  // namespace engine
