// What two real-time peers say to each other, and its framing: one message to a packet.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/message_pack.h"
#include "engine/data/ordered_map.h"

namespace engine {

// A value keeps its exact type on the wire: the position of the type in this list is its tag.
using PeerValue = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float,
                               double, std::string, std::vector<std::int32_t>, Bytes>;
using PeerParameters = OrderedMap<std::uint8_t, PeerValue>;

// On the wire, little-endian: kind, code, return code (2 bytes), text, the number of parameters (2 bytes), and for each
// its key, its tag and its value. A text or an array is its length (4 bytes) and its items.
struct PeerMessage {
    // A client opens with a greeting that names the application it wants, and may carry a pass; the server returns
    // the greeting without it.
    enum class Kind : std::uint8_t { Greeting, Operation, Reply, Event };
    // Where a greeting carries its pass, a text.
    static constexpr std::uint8_t PassKey = 0;

    Kind Type = Kind::Operation;
    std::uint8_t Code = 0;
    PeerParameters Parameters;
    std::int16_t ReturnCode = 0;  // Of a reply; 0 is success.
    std::string Text;             // A reply's debug message, or a greeting's application.

    Bytes Encode() const;
    // Throws unless the packet is exactly one message.
    static PeerMessage Decode(std::span<const std::uint8_t> packet);

    bool operator==(const PeerMessage&) const = default;
};

}  // namespace engine
