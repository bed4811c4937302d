// Names of enum members and of types as text. Any scoped enum works as it is declared; members with values from -1 to
// 255 are known by name, any other value is written as its number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

class EnumTable {
public:
    struct Member {
        int Value;
        std::string_view Name;
    };

    // `signature` is how the compiler spells the values first, first + 1, ... of one enum.
    EnumTable(std::string_view signature, int first);

    const std::vector<Member>& Members() const { return members; }
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view nameOrNumber) const;

private:
    std::vector<Member> members;
};

template <auto... Values>
std::string_view SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int First, int... Offsets>
EnumTable MakeEnumTable(std::integer_sequence<int, Offsets...> /*offsets*/) {
    return {SpellValues<static_cast<Enum>(First + Offsets)...>(), First};
}

template <class Enum>
const EnumTable& TableOf() {
    constexpr int First = std::is_signed_v<std::underlying_type_t<Enum>> ? -1 : 0;
    static const EnumTable table = MakeEnumTable<Enum, First>(std::make_integer_sequence<int, 256 - First>());
    return table;
}

}  // namespace detail

template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    return detail::TableOf<Enum>().NameOf(static_cast<int>(value));
}

// Accepts a member's name or a decimal number.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const std::optional<int> value = detail::TableOf<Enum>().Parse(text);
    if (!value) return std::nullopt;
    return static_cast<Enum>(*value);
}

// Every member, by rising value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : detail::TableOf<Enum>().Members()) values.push_back(static_cast<Enum>(member.Value));
    return values;
}

// A type's own name without its namespaces; `TypeName(typeid(object))` gives the dynamic type's.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
