// A JSON value whose objects keep their order. Parsing and printing live in one source file, so this header is light.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Malformed text, or a value of another kind than the reader asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    static constexpr std::size_t MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    static Json ParseFile(const std::filesystem::path& file);
    // Compact text; bytes that are not UTF-8 become U+FFFD.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // Also accepts a whole number that is written with a fraction, such as 3.0.
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    // Null has no items and no members, so an absent list can be walked.
    const Array& Items() const;
    const Object& Members() const;

    // Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    // The member, or a null value when there is none.
    const Json& operator[](std::string_view key) const;
    // Throws when the index is out of range.
    const Json& operator[](std::size_t index) const;

    // Both turn a null value into an empty container first.
    void Set(std::string_view key, Json member);
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonWriter;

    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
    std::string Key;
    Json Value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine
