// An absolute address, split into the pieces that connections need.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string Scheme;
    std::string Host;
    int Port = 0;  // The scheme's default when the text names none.
    std::string Path = "/";

    // Nothing unless the text has a scheme, a host, and a port of its own or of its scheme.
    static std::optional<Url> TryParse(std::string_view text);
    // Throws where TryParse gives nothing.
    static Url Parse(std::string_view text);

    // "scheme://host:port", the port always written.
    std::string Origin() const;
    bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }

    bool operator==(const Url&) const = default;
};

}  // namespace engine
