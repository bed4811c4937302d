/*
 * Turns the error number of a failed bind into one sentence for a person: common causes get plain
 * words of their own, and other numbers fall back to the standard library's text.
 */
#include "engine/net/listen_failure.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
    switch (error) {
        case EADDRINUSE:
            return "the port is in use by another program, perhaps another server of the game";
        case EADDRNOTAVAIL:
            return "that is not an address of this machine";
        case EACCES:
        case EPERM:
            return "this user is not allowed to listen there";
        case EAFNOSUPPORT:
            return "this machine has no addresses of that kind";
        case 0:
            return "the system refused it";
        default:
            return std::generic_category().message(error);
    }
}

}  // namespace

std::string ListenFailure(std::string_view kind, std::string_view address, std::uint16_t port, int error) {
    // A colon marks an IPv6 address, which is bracketed to keep it apart from the port: "::1" and
    // 7777 give "[::1]:7777".
    const bool isIpv6 = address.find(':') != std::string_view::npos;
    return fmt::format("Can't listen on {}{}{}:{} ({}): {}.", isIpv6 ? "[" : "", address, isIpv6 ? "]" : "", port, kind,
                       Reason(error));
}

}  // namespace engine
