// Reads and writes records as JSON: `FromJson<T>(text)` and `ToJson(record)`.
//
// A field may be a bool, a number, a string, an enum (written as its number, read as number or name), a record, a Json,
// a vector, an optional, a shared_ptr, or any map keyed by strings, integers or enums (written as names). An absent or
// null member leaves the field at its default; use an optional where null and empty must be told apart. Unknown members
// are ignored. A mismatch throws a JsonError that names the field: "weapons[2].grades: expected an array, ...".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/json_value.h"
#include "engine/data/record.h"

namespace engine {

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

// Remembers where in the tree it is, so that one handler at the root can name the field that failed.
class JsonReader {
public:
    template <class T>
    static void ReadRoot(const Json& json, T& target) {
        JsonReader reader;
        try {
            reader.Read(json, target);
        } catch (const JsonError& error) {
            reader.ThrowWithPath(error);
        }
    }

private:
    template <class T>
    void Read(const Json& json, T& target) {
        if (json.IsNull()) return;
        if constexpr (IsInstanceOf<T, std::optional>) {
            Read(json, *(target = typename T::value_type()));
        } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
            auto pointee = std::make_shared<std::remove_const_t<typename T::element_type>>();
            Read(json, *pointee);
            target = std::move(pointee);
        } else if constexpr (IsInstanceOf<T, std::vector>) {
            target.clear();
            target.reserve(json.Items().size());
            for (const Json& item : json.Items()) {
                typename T::value_type element{};
                Enter({}, target.size());
                Read(item, element);
                Leave();
                target.push_back(std::move(element));
            }
        } else if constexpr (JsonMap<T>) {
            target.clear();
            for (const auto& [key, member] : json.Members()) {
                Enter(key);
                Read(member, target[ReadKey<typename T::key_type>(key)]);
                Leave();
            }
        } else if constexpr (Record<T>) {
            ExpectObject(json);
            ForEachField(target, [&](std::string_view key, auto& field) {
                Enter(key);
                Read(json[key], field);
                Leave();
            });
        } else {
            target = ReadScalar<T>(json);
        }
    }

    template <class T>
    static T ReadScalar(const Json& json) {
        if constexpr (std::is_same_v<T, Json>) {
            return json;
        } else if constexpr (std::is_same_v<T, bool>) {
            return json.AsBool();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return json.AsString();
        } else if constexpr (std::is_same_v<T, float>) {
            return json.AsFloat();
        } else if constexpr (std::is_same_v<T, double>) {
            return json.AsDouble();
        } else if constexpr (std::is_enum_v<T>) {
            return json.IsString() ? ReadKey<T>(json.AsString()) : static_cast<T>(json.AsInt());
        } else {
            static_assert(std::is_integral_v<T>, "This type has no JSON form; a struct needs RECORD_FIELDS");
            if (!std::in_range<T>(json.AsInt64())) throw JsonError("the number is out of range");
            return static_cast<T>(json.AsInt64());
        }
    }

    template <class Key>
    static Key ReadKey(const std::string& text) {
        if constexpr (std::is_enum_v<Key>) {
            if (const std::optional<Key> member = ParseEnum<Key>(text)) return *member;
            throw JsonError('"' + text + "\" is no " + TypeName<Key>());
        } else if constexpr (std::is_integral_v<Key>) {
            return ReadScalar<Key>(Json::Parse(text));
        } else {
            return text;
        }
    }

    static void ExpectObject(const Json& json);
    void Enter(std::string_view key, std::size_t index = 0);
    void Leave();
    [[noreturn]] void ThrowWithPath(const JsonError& error) const;

    // A member's key, or an empty key and an item's index.
    std::vector<std::pair<std::string_view, std::size_t>> path;
};

template <class Key>
std::string JsonKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

}  // namespace detail

template <class T>
T FromJsonValue(const Json& json) {
    T value{};
    detail::JsonReader::ReadRoot(json, value);
    return value;
}

template <class T>
T FromJson(std::string_view text) {
    return FromJsonValue<T>(Json::Parse(text));
}

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (detail::IsInstanceOf<T, std::optional> || detail::IsInstanceOf<T, std::shared_ptr>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (detail::IsInstanceOf<T, std::vector>) {
        Json::Array items;
        items.reserve(value.size());
        for (const typename T::value_type& item : value) items.push_back(ToJsonValue(item));
        return items;
    } else if constexpr (detail::JsonMap<T>) {
        Json::Object members;
        for (const auto& [key, member] : value) members.push_back({detail::JsonKey(key), ToJsonValue(member)});
        return members;
    } else if constexpr (Record<T>) {
        Json::Object members;
        ForEachField(value, [&](std::string_view key, const auto& field) {
            members.push_back({std::string(key), ToJsonValue(field)});
        });
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return Json(value);
    }
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Dump();
}

}  // namespace engine
