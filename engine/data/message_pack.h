// Writes and reads MessagePack, one value at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Integers take the shortest signed form and floats always the 32-bit one, whatever their value.
class MessagePackWriter {
public:
    void Nil();
    void Bool(bool value);
    void Int(std::int32_t value);
    void Float(float value);
    void Text(std::string_view value);
    // The items follow; those of a map as key, value, key, value.
    void ArrayHeader(std::size_t count);
    void MapHeader(std::size_t count);

    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

// A value inside a MessagePackDocument. Asking for another kind than it is throws.
class MessagePackValue {
public:
    bool IsNil() const;
    bool IsArray() const;

    bool AsBool() const;
    // Any integer form whose value fits.
    std::int32_t AsInt() const;
    // Any number.
    float AsFloat() const;
    std::string_view AsText() const;

    std::size_t ArraySize() const;
    MessagePackValue Item(std::size_t index) const;
    std::size_t MapSize() const;
    MessagePackValue KeyAt(std::size_t index) const;
    MessagePackValue ValueAt(std::size_t index) const;

private:
    friend class MessagePackDocument;
    explicit MessagePackValue(const void* object) : object(object) {}

    const void* object;
};

class MessagePackDocument {
public:
    static constexpr std::size_t MaxItems = 1024;
    static constexpr std::size_t MaxDepth = 16;

    // Throws unless the bytes are exactly one value within the limits above.
    explicit MessagePackDocument(std::span<const std::uint8_t> bytes);

    MessagePackValue Root() const { return MessagePackValue(root.get()); }

private:
    std::shared_ptr<const void> root;
};

}  // namespace engine
