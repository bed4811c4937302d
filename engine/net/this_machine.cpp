/*
 * Compares the host with this machine's names first, then reads it as an IPv4 and last as an IPv6
 * address. Each address is tested for loopback before the interfaces are listed. Text that fits
 * none of these counts as another machine's.
 */
#include "engine/net/this_machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>
#include <type_traits>

namespace engine {
namespace {

bool IsOwnName(const std::string& host) {
    if (host == "localhost" || host.ends_with(".localhost") || host == "ip6-localhost") return true;
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 && host == name;
}

// An address of the given family equals one of the interfaces' addresses.
template <class Address>
bool IsInterfaceAddress(int family, const Address& address) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
        // An interface may have no address, and the family must match before the casts below can
        // read the entry.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != family) continue;
        if constexpr (std::is_same_v<Address, in_addr>) {
            const auto* own = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            found = own->sin_addr.s_addr == address.s_addr;
        } else {
            const auto* own = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            found = std::memcmp(&own->sin6_addr, &address, sizeof address) == 0;
        }
    }
    // The loop stops by its condition, not by a return, so the list is freed on a match too.
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool IsThisMachine(const std::string& host) {
    if (IsOwnName(host)) return true;
    // An IPv6 address may come in the brackets of a URL.
    const std::string bare =
        host.size() > 2 && host.front() == '[' && host.back() == ']' ? host.substr(1, host.size() - 2) : host;
    in_addr ipv4{};
    if (inet_pton(AF_INET, bare.c_str(), &ipv4) == 1) {
        return (ntohl(ipv4.s_addr) >> 24) == 127 || IsInterfaceAddress(AF_INET, ipv4);
    }
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, bare.c_str(), &ipv6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&ipv6) || IsInterfaceAddress(AF_INET6, ipv6);
    }
    return false;
}

}  // namespace engine
