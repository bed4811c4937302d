/*
 * Gets the names of enum members and types from text the compiler already provides. EnumTable
 * splits a function signature that lists consecutive enum values and keeps those with a name;
 * NameOf and Parse then search that list and fall back to plain numbers.
 */
#include "engine/data/enum_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/data/text.h"

namespace engine {

namespace {

std::string_view WithoutScopes(std::string_view name) {
    // Searching back from the first '<' leaves template arguments alone: "a::Box<b::C>" becomes
    // "Box<b::C>".
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace

namespace detail {

// The signature ends in "[Values = <(Money)-1, Money::Gold, Money::Silver, (Money)2, ...>]".
EnumTable::EnumTable(std::string_view signature, int first) {
    const std::size_t start = signature.find("= <") + 3;
    int value = first;
    for (const std::string_view spelling : Split(signature.substr(start, signature.rfind('>') - start), ',')) {
        const std::string_view name = WithoutScopes(Trim(spelling));
        // A value without a member is spelled as a cast and so contains ')'. It is skipped but
        // still counted: from -1, "(Money)-1, Money::Gold" gives Gold the value 0.
        if (name.find(')') == std::string_view::npos) members.push_back({value, name});
        ++value;
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : members) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view nameOrNumber) const {
    for (const Member& member : members) {
        if (member.Name == nameOrNumber) return member.Value;
    }
    return ParseNumber<int>(nameOrNumber);
}

}  // namespace detail

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string(WithoutScopes(name ? name.get() : type.name()));
}

}  // namespace engine
