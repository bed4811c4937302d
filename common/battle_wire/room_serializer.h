// Turns an argument or a result into the value of a room message, and back. The types that the peer knows travel as
// they are; anything else is a byte array that holds one MessagePack value.
#pragma once

#include "common/battle_wire/record_serializer.h"
#include "engine/net/peer_message.h"
#include "engine/reactive/observable.h"

namespace Tavrin::Ostra::Client::RoomSerializer {

template <class T, class Value = PeerValue>
inline constexpr bool IsNativeType = false;
template <class T, class... Natives>
inline constexpr bool IsNativeType<T, std::variant<Natives...>> = (std::same_as<T, Natives> || ...);

template <class T>
PeerValue Serialize(const T& value) {
    if constexpr (std::same_as<T, Unit>) {
        return {};
    } else if constexpr (RecordSerializer::IsA<T, std::optional>) {
        return value ? Serialize(*value) : PeerValue();
    } else if constexpr (IsNativeType<T>) {
        return value;
    } else {
        MessagePackWriter writer;
        RecordSerializer::Pack(writer, value);
        return writer.Take();
    }
}

// Throws for a value of another type. No value gives an empty text, list or optional, and throws for the rest.
template <class T>
T Deserialize(const PeerValue& value) {
    using namespace RecordSerializer;
    if constexpr (!std::same_as<T, Unit>) {
        if constexpr (std::same_as<T, float>) {
            if (const auto* native = std::get_if<float>(&value)) return Checked(*native);
        } else if constexpr (IsNativeType<T>) {
            if (const auto* native = std::get_if<T>(&value)) return *native;
        } else if constexpr (std::is_enum_v<T>) {
            if (const auto* native = std::get_if<int>(&value)) return static_cast<T>(*native);
        }
        if constexpr (!std::same_as<T, Bytes>) {
            if (const auto* packed = std::get_if<Bytes>(&value)) return Unpack<T>(MessagePackDocument(*packed).Root());
        }
        Expect(Nullable<T> && std::holds_alternative<std::monostate>(value), "A value is missing or of another type.");
    }
    return {};
}

}  // namespace Tavrin::Ostra::Client::RoomSerializer
