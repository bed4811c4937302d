/*
 * Encodes values as MessagePack bytes and decodes such bytes for checked reading. The writer's
 * calls append to one buffer. A document unpacks its whole input at once, and the values it hands
 * out are bare pointers into that tree, whose typed reads check the kind first. Values and the
 * texts read from them therefore hold only while the document or a copy of it lives.
 */
#include "engine/data/message_pack.h"

#include <bit>
#include <limits>
#include <utility>

#define MSGPACK_NO_BOOST
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "engine/base/fault.h"

namespace engine {
namespace {

using Kind = msgpack::type::object_type;

struct Appender {
    Bytes& Target;

    void write(const char* data, std::size_t size) { Target.insert(Target.end(), data, data + size); }
};

// Appender is the first base, so it exists before packer takes a reference to it.
struct Packer : private Appender, msgpack::packer<Appender> {
    explicit Packer(Bytes& target) : Appender{target}, packer(static_cast<Appender&>(*this)) {}
};

const msgpack::object& ObjectAt(const void* object) {
    return *static_cast<const msgpack::object*>(object);
}

const auto& Require(const void* object, Kind kind, std::string_view complaint) {
    Expect(ObjectAt(object).type == kind, complaint);
    return ObjectAt(object).via;
}

}  // namespace

void MessagePackWriter::Nil() {
    Packer(bytes).pack_nil();
}

void MessagePackWriter::Bool(bool value) {
    Packer packer(bytes);
    value ? packer.pack_true() : packer.pack_false();
}

void MessagePackWriter::Int(std::int32_t value) {
    Packer packer(bytes);
    if (std::in_range<std::int8_t>(value)) {
        packer.pack_int8(static_cast<std::int8_t>(value));
    } else if (std::in_range<std::int16_t>(value)) {
        // The fixed-width calls keep the signed form, where pack_int16 would choose an unsigned
        // one for 200. So 200 takes three bytes and 40000 five.
        packer.pack_fix_int16(static_cast<std::int16_t>(value));
    } else {
        packer.pack_fix_int32(value);
    }
}

// The library would write a whole number as an integer.
void MessagePackWriter::Float(float value) {
    constexpr std::uint8_t Float32 = 0xca;
    bytes.push_back(Float32);
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Most significant byte first, as MessagePack requires: 1.0f has the bits 0x3f800000 and gives
    // ca 3f 80 00 00.
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void MessagePackWriter::Text(std::string_view value) {
    const auto size = static_cast<std::uint32_t>(value.size());
    Packer(bytes).pack_str(size).pack_str_body(value.data(), size);
}

void MessagePackWriter::ArrayHeader(std::size_t count) {
    Packer(bytes).pack_array(static_cast<std::uint32_t>(count));
}

void MessagePackWriter::MapHeader(std::size_t count) {
    // The count is of pairs, so a count of 2 calls for four values after it.
    Packer(bytes).pack_map(static_cast<std::uint32_t>(count));
}

bool MessagePackValue::IsNil() const {
    return ObjectAt(object).type == Kind::NIL;
}

bool MessagePackValue::IsArray() const {
    return ObjectAt(object).type == Kind::ARRAY;
}

bool MessagePackValue::AsBool() const {
    return Require(object, Kind::BOOLEAN, "A boolean was expected.").boolean;
}

std::int32_t MessagePackValue::AsInt() const {
    const msgpack::object& value = ObjectAt(object);
    // The library reports a non-negative number as POSITIVE_INTEGER even when it was packed in a
    // signed form. 3000000000 fails this range test and then the kind test below, so it is
    // refused.
    if (value.type == Kind::POSITIVE_INTEGER && std::in_range<std::int32_t>(value.via.u64)) {
        return static_cast<std::int32_t>(value.via.u64);
    }
    Expect(value.type == Kind::NEGATIVE_INTEGER && std::in_range<std::int32_t>(value.via.i64),
           "A 32-bit integer was expected.");
    return static_cast<std::int32_t>(value.via.i64);
}

float MessagePackValue::AsFloat() const {
    const msgpack::object& value = ObjectAt(object);
    if (value.type == Kind::POSITIVE_INTEGER) return static_cast<float>(value.via.u64);
    if (value.type == Kind::NEGATIVE_INTEGER) return static_cast<float>(value.via.i64);
    Expect(value.type == Kind::FLOAT32 || value.type == Kind::FLOAT64, "A float was expected.");
    return static_cast<float>(value.via.f64);
}

std::string_view MessagePackValue::AsText() const {
    const auto& text = Require(object, Kind::STR, "A string was expected.").str;
    return {text.ptr, text.size};
}

std::size_t MessagePackValue::ArraySize() const {
    return Require(object, Kind::ARRAY, "An array was expected.").array.size;
}

MessagePackValue MessagePackValue::Item(std::size_t index) const {
    Expect(index < ArraySize(), "The array has no such item.");
    return MessagePackValue(&ObjectAt(object).via.array.ptr[index]);
}

std::size_t MessagePackValue::MapSize() const {
    return Require(object, Kind::MAP, "A map was expected.").map.size;
}

MessagePackValue MessagePackValue::KeyAt(std::size_t index) const {
    Expect(index < MapSize(), "The map has no such entry.");
    return MessagePackValue(&ObjectAt(object).via.map.ptr[index].key);
}

MessagePackValue MessagePackValue::ValueAt(std::size_t index) const {
    Expect(index < MapSize(), "The map has no such entry.");
    return MessagePackValue(&ObjectAt(object).via.map.ptr[index].val);
}

MessagePackDocument::MessagePackDocument(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    Expect(size > 0, "There is no packed value.");
    // The item limit holds for one array or map, not for the total. Lengths of texts and binaries
    // are capped by the input's own size.
    const msgpack::unpack_limit limit(MaxItems, MaxItems, size, size, size, MaxDepth);
    std::size_t used = 0;
    // With no reference function given, the library copies texts into the handle, so the input
    // bytes may go away afterwards.
    const auto handle = std::make_shared<msgpack::object_handle>(
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size, used, nullptr, nullptr, limit));
    // The bytes 01 02 hold two values: one byte is used, two are given, and the input is refused.
    Expect(used == size, "There are bytes after the packed value.");
    // The pointer aims at the tree's root but shares ownership of the handle, which keeps the
    // tree's memory alive.
    root = std::shared_ptr<const void>(handle, &handle->get());
}

}  // namespace engine
