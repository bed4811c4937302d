// What a host is told when a server's port cannot be taken: the address, the port and the reason, in one line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// From the system's error number of the failed bind (0 when it gave none); `kind` is "TCP" or "UDP".
std::string ListenFailure(std::string_view kind, std::string_view address, std::uint16_t port, int error);

}  // namespace engine
