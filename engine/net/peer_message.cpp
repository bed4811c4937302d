/*
 * Writes a message as a flat run of bytes and reads it back. Encode and Decode go through the
 * fields in the same order, so a change to one needs the same change in the other. Put and
 * Reader::Get choose the format from the type at compile time, and a parameter's tag, its index in
 * the variant, tells Decode which type to read.
 */
#include "engine/net/peer_message.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/base/fault.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

// A number is its raw bytes, a text or array its count and items, and monostate nothing: "abc"
// becomes 03 00 00 00 61 62 63. The count is of items, so two 32-bit integers are written as 2 and
// then 8 bytes.
template <class T>
void Put(Bytes& packet, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
        packet.insert(packet.end(), first, first + sizeof value);
    } else if constexpr (!std::is_same_v<T, std::monostate>) {
        Put(packet, static_cast<std::uint32_t>(value.size()));
        const auto* first = reinterpret_cast<const std::uint8_t*>(value.data());
        packet.insert(packet.end(), first, first + value.size() * sizeof(typename T::value_type));
    }
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> packet) : rest(packet) {}

    bool IsAtEnd() const { return rest.empty(); }

    template <class T>
    T Get() {
        T value{};
        if constexpr (std::is_same_v<T, bool>) {
            // Read as a byte, because copying a value other than 0 or 1 into a bool is undefined;
            // any nonzero byte is true.
            value = Get<std::uint8_t>() != 0;
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::memcpy(&value, Take(sizeof value), sizeof value);
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
            const std::size_t count = Get<std::uint32_t>();
            const std::size_t size = count * sizeof(typename T::value_type);
            // Taken before the resize, so a count of 1,000,000 in a packet of 20 bytes fails
            // before memory is set aside for it.
            const std::uint8_t* items = Take(size);
            value.resize(count);
            // An empty container's data may be null, which memcpy does not accept even for zero
            // bytes.
            if (size > 0) std::memcpy(value.data(), items, size);
        }
        return value;
    }

    // Turns a tag known at run time into a type by trying the alternatives in turn: tag 3 passes
    // candidates 0, 1 and 2 and reads an int16. A tag past the last alternative fails.
    template <std::size_t Candidate = 0>
    PeerValue GetTagged(std::size_t tag) {
        if constexpr (Candidate == std::variant_size_v<PeerValue>) {
            Fail("A parameter has an unknown tag.");
        } else {
            if (tag != Candidate) return GetTagged<Candidate + 1>(tag);
            return Get<std::variant_alternative_t<Candidate, PeerValue>>();
        }
    }

private:
    const std::uint8_t* Take(std::size_t size) {
        Expect(size <= rest.size(), "The message is cut short.");
        return std::exchange(rest, rest.subspan(size)).data();
    }

    std::span<const std::uint8_t> rest;
};

}  // namespace

Bytes PeerMessage::Encode() const {
    Bytes packet;
    Put(packet, static_cast<std::uint8_t>(Type));
    Put(packet, Code);
    Put(packet, ReturnCode);
    Put(packet, Text);
    Put(packet, static_cast<std::uint16_t>(Parameters.size()));
    for (const auto& [key, value] : Parameters) {
        Put(packet, key);
        Put(packet, static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& held) { Put(packet, held); }, value);
    }
    return packet;
}

PeerMessage PeerMessage::Decode(std::span<const std::uint8_t> packet) {
    Reader reader(packet);
    PeerMessage message;
    message.Type = static_cast<Kind>(reader.Get<std::uint8_t>());
    Expect(message.Type <= Kind::Event, "The message is of an unknown kind.");
    message.Code = reader.Get<std::uint8_t>();
    message.ReturnCode = reader.Get<std::int16_t>();
    message.Text = reader.Get<std::string>();
    for (int left = reader.Get<std::uint16_t>(); left > 0; --left) {
        // Read in a statement of its own: an assignment evaluates its right side first, so a key
        // read inside the brackets would be taken from after the value.
        const auto key = reader.Get<std::uint8_t>();
        message.Parameters[key] = reader.GetTagged(reader.Get<std::uint8_t>());
    }
    Expect(reader.IsAtEnd(), "There are bytes after the message.");
    return message;
}

}  // namespace engine
