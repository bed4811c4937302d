// How the game hub's operations, replies and events lie in a peer's messages, for the client and the room alike.
#pragma once

#include <tuple>

#include "common/battle_wire/room_serializer.h"
#include "common/hub_protocol/game_hub_events.h"
#include "common/hub_protocol/game_hub_operations.h"

namespace Tavrin::Ostra::Client::HubProtocol {

// Turns typed operations and events into peer messages and back. Writers go through WriteMessage,
// which stamps the hub's id and numbers the arguments; readers go through ReadArgument, which
// takes them out by the same numbers. A reader does not look at the message's kind, code or hub,
// so the caller has to check IsForThisHub and pick the descriptor by the code first.
inline constexpr char Application[] = "Ostra.Server.Game";
inline constexpr std::int16_t HubId = 0;

// Arguments lie under the keys from 0 up.
inline constexpr std::uint8_t ResultKey = 253;
inline constexpr std::uint8_t HubIdKey = 254;
inline constexpr std::uint8_t MessageIdKey = 255;

inline constexpr std::int16_t ServerError = -1;

inline bool IsForThisHub(const PeerMessage& message) {
    return message.Parameters.ValueOr(HubIdKey, {}) == PeerValue(HubId);
}

template <class T>
T ReadArgument(const PeerMessage& message, std::uint8_t key) {
    const PeerValue* value = message.Parameters.Find(key);
    // Only Unit may be absent: WriteEvent writes no argument for it, and T() is then the result.
    Expect(value || std::same_as<T, Unit>, "An argument is missing.");
    return value ? RoomSerializer::Deserialize<T>(*value) : T();
}

template <class... Arguments>
PeerMessage WriteMessage(PeerMessage::Kind kind, std::uint8_t code, const Arguments&... arguments) {
    PeerMessage message{kind, code, {{HubIdKey, HubId}}};
    // The comma fold runs left to right, so the first argument gets key 0 and the second 1; keys
    // must stay below ResultKey, 253.
    [[maybe_unused]] std::uint8_t key = 0;
    ((message.Parameters[key++] = RoomSerializer::Serialize(arguments)), ...);
    return message;
}

// type_identity_t keeps the arguments out of deduction, so the operation alone fixes the types and
// a string literal converts to a RoomId.
template <class Result, class... Arguments>
PeerMessage WriteOperation(HubOperation<Result, Arguments...> operation,
                           const std::type_identity_t<Arguments>&... arguments) {
    return WriteMessage(PeerMessage::Kind::Operation, operation.Code, arguments...);
}

template <class Result, class... Arguments>
std::tuple<Arguments...> ReadOperation(HubOperation<Result, Arguments...> /*operation*/, const PeerMessage& message) {
    [[maybe_unused]] std::uint8_t key = 0;
    // The braces guarantee left-to-right evaluation; in parentheses the key++ steps could run in
    // any order.
    return std::tuple<Arguments...>{ReadArgument<Arguments>(message, key++)...};
}

template <class Payload, bool IsSpread>
PeerMessage WriteEvent(HubEvent<Payload, IsSpread> event, const std::type_identity_t<Payload>& payload) {
    PeerMessage message;
    const auto write = [&](const auto&... arguments) {
        message = WriteMessage(PeerMessage::Kind::Event, event.Code, arguments...);
    };
    // A spread payload with three fields fills keys 0 to 2; one that is not spread, unless it is
    // Unit, is a single value under key 0.
    if constexpr (IsSpread) {
        payload.ApplyToOwnFields(write);
    } else if constexpr (std::same_as<Payload, Unit>) {
        write();
    } else {
        write(payload);
    }
    return message;
}

template <class Payload, bool IsSpread>
Payload ReadEvent(HubEvent<Payload, IsSpread> /*event*/, const PeerMessage& message) {
    if constexpr (IsSpread) {
        Payload payload;
        std::uint8_t key = 0;
        ForEachField(payload, [&]<class T>(std::string_view, T& field) { field = ReadArgument<T>(message, key++); });
        return payload;
    } else {
        return ReadArgument<Payload>(message, 0);
    }
}

}  // namespace Tavrin::Ostra::Client::HubProtocol
