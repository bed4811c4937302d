// One WebSocket text frame of the Socket.IO protocol (version 5, over Engine.IO 4), for clients and servers alike.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the server announces in its first frame.
struct SocketIOHandshake {
    std::string SessionId;
    std::chrono::milliseconds PingInterval{25000};
    std::chrono::milliseconds PingTimeout{20000};

    static std::optional<SocketIOHandshake> FromJson(std::string_view json);
    std::string ToJson() const;
};

// A session goes: Open (server), Connect (client, with its credentials), Connect or ConnectError (server), then events
// both ways, while the server sends Ping and the client answers Pong.
struct SocketIOPacket {
    enum class Kind { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, ConnectError };

    Kind Type = Kind::Noop;
    std::string Name{};  // Of an event.
    // JSON text: an event's first argument, or the body of Open, Connect and ConnectError. Empty when there is none.
    std::string Data{};

    // An event whose only argument is the given text, as a JSON string.
    static SocketIOPacket TextEvent(std::string name, std::string_view text);
    // The argument itself when it is a JSON string.
    std::optional<std::string> TextArgument() const;

    // Nothing for a malformed frame, and for what is not spoken here: other namespaces, acknowledgements, binary.
    static std::optional<SocketIOPacket> Decode(std::string_view frame);
    std::string Encode() const;

    bool operator==(const SocketIOPacket&) const = default;
};

}  // namespace engine
