/*
 * Translates between Socket.IO's text frames and packets. Decode finds the frame's kind by its
 * prefix and checks that the rest is JSON; Encode uses the same table the other way. An event's
 * array is split into its name and first argument, and Data stays JSON text throughout, so that
 * only those who need a value parse it. Malformed input gives nullopt.
 */
#include "engine/net/socket_io_packet.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;
using Kind = SocketIOPacket::Kind;

// Writing JSON recurses, so the depth that a peer may send is bounded.
constexpr int MaxDepth = 32;
// An hour, which also keeps the conversion to int in ReadDuration within range.
constexpr double LongestPingMilliseconds = 3'600'000;

struct Prefix {
    Kind Type;
    std::string_view Text;
};

// No prefix begins another, so the order of the rows does not matter. Encode dereferences the row
// it finds, so a new kind needs a row here.
constexpr std::array<Prefix, 9> Prefixes{{{Kind::Open, "0"},
                                          {Kind::Close, "1"},
                                          {Kind::Ping, "2"},
                                          {Kind::Pong, "3"},
                                          {Kind::Noop, "6"},
                                          {Kind::Connect, "40"},
                                          {Kind::Disconnect, "41"},
                                          {Kind::Event, "42"},
                                          {Kind::ConnectError, "44"}}};

std::optional<Document> Parse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Refusing a value in the callback only leaves it out of the result, so the flag is kept
        // to reject the whole text.
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    // With exceptions turned off, a syntax error gives a discarded document.
    Document document = Document::parse(text, limitDepth, false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return document;
}

std::string Write(const Document& document) {
    // Written on one line; invalid UTF-8 is replaced, where the default would throw.
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

// The text 12["chat","hi"] loses its 12 and is read as an array. If there are only digits, the
// search finds no end, the minimum takes the whole length, and the empty rest fails to parse.
std::optional<SocketIOPacket> DecodeEvent(std::string_view body) {
    // A leading number asks for an acknowledgement; the event is delivered all the same.
    body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
    const std::optional<Document> items = Parse(body);
    if (!items || !items->is_array() || items->empty() || !items->front().is_string()) return std::nullopt;
    // Only the first argument is kept: ["move",{"x":1},2] gives the name move and the data
    // {"x":1}. Without an argument the data is empty.
    return SocketIOPacket{Kind::Event, items->front().get<std::string>(), items->size() > 1 ? Write(items->at(1)) : ""};
}

std::optional<std::chrono::milliseconds> ReadDuration(const Document& object, const char* key) {
    const auto entry = object.find(key);
    if (entry == object.end() || !entry->is_number()) return std::nullopt;
    const auto value = entry->get<double>();
    // Zero would leave no time between pings, so it is refused along with negative values.
    if (value <= 0 || value > LongestPingMilliseconds) return std::nullopt;
    return std::chrono::milliseconds(static_cast<int>(value));
}

}  // namespace

std::optional<SocketIOHandshake> SocketIOHandshake::FromJson(std::string_view json) {
    const std::optional<Document> object = Parse(json);
    // `contains` is false for anything but an object, so arrays and numbers are turned away here,
    // before ReadDuration looks up its keys.
    if (!object || !object->contains("sid") || !object->at("sid").is_string()) return std::nullopt;
    const auto interval = ReadDuration(*object, "pingInterval");
    const auto timeout = ReadDuration(*object, "pingTimeout");
    if (!interval || !timeout) return std::nullopt;
    return SocketIOHandshake{object->at("sid").get<std::string>(), *interval, *timeout};
}

std::string SocketIOHandshake::ToJson() const {
    return Write({{"sid", SessionId},
                  {"upgrades", Document::array()},
                  {"pingInterval", PingInterval.count()},
                  {"pingTimeout", PingTimeout.count()}});
}

SocketIOPacket SocketIOPacket::TextEvent(std::string name, std::string_view text) {
    // The text becomes a JSON string, quotes and escapes included, because Data is put into the
    // frame as it stands.
    return {Kind::Event, std::move(name), Write(text)};
}

std::optional<std::string> SocketIOPacket::TextArgument() const {
    const std::optional<Document> argument = Parse(Data);
    // Empty data does not parse, so an event without an argument gives nullopt, not an empty text.
    if (!argument || !argument->is_string()) return std::nullopt;
    return argument->get<std::string>();
}

std::optional<SocketIOPacket> SocketIOPacket::Decode(std::string_view frame) {
    const auto prefix = std::ranges::find_if(Prefixes, [frame](const Prefix& p) { return frame.starts_with(p.Text); });
    if (prefix == Prefixes.end()) return std::nullopt;
    const std::string_view body = frame.substr(prefix->Text.size());
    if (prefix->Type == Kind::Event) return DecodeEvent(body);
    // The body is parsed only to check it and is kept as it came. One that starts with a
    // namespace, such as 40/admin, is not JSON and is refused.
    if (!body.empty() && !Parse(body)) return std::nullopt;
    return SocketIOPacket{.Type = prefix->Type, .Data = std::string(body)};
}

std::string SocketIOPacket::Encode() const {
    const std::string prefix(std::ranges::find(Prefixes, Type, &Prefix::Type)->Text);
    if (Type != Kind::Event) return prefix + Data;
    // The name chat with the data "hi", quotes included, gives 42["chat","hi"]; without data it is
    // 42["chat"].
    return prefix + "[" + Write(Name) + (Data.empty() ? "" : "," + Data) + "]";
}

}  // namespace engine
