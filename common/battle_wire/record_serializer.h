// Packs and unpacks the battle's records and what they are made of. A record is written as the array of its fields, and
// read from such an array, however long, or from a map by the fields' names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/base/fault.h"
#include "engine/data/message_pack.h"
#include "engine/data/ordered_map.h"
#include "engine/data/record.h"
#include "engine/math/math.h"

namespace Tavrin::Ostra::Client::RecordSerializer {

// Throws for a float that is not a number, or so large that arithmetic on it could stop being one.
float Checked(float value);
[[noreturn]] void FailInMember(std::string_view member, const std::exception& fault);

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

// Nil stands for the empty one of these, and is an error for anything else.
template <class T>
concept Nullable = std::same_as<T, std::string> || IsA<T, std::optional> || IsA<T, std::vector> || IsA<T, OrderedMap>;

struct VectorFields {
    float x = 0, y = 0, z = 0;
    RECORD_FIELDS(x, y, z)
};

struct QuaternionFields {
    float w = 0, x = 0, y = 0, z = 0;
    RECORD_FIELDS(w, x, y, z)
};

template <class T>
void Pack(MessagePackWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        writer.Int(static_cast<int>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.Text(value);
    } else if constexpr (std::same_as<T, Vec3>) {
        Pack(writer, VectorFields{value.x, value.y, value.z});
    } else if constexpr (std::same_as<T, Quat>) {
        Pack(writer, QuaternionFields{value.w, value.x, value.y, value.z});
    } else if constexpr (IsA<T, std::optional>) {
        value ? Pack(writer, *value) : writer.Nil();
    } else if constexpr (IsA<T, std::vector>) {
        writer.ArrayHeader(value.size());
        for (const auto& item : value) Pack(writer, item);
    } else if constexpr (IsA<T, OrderedMap>) {
        writer.MapHeader(value.size());
        for (const auto& [key, item] : value) {
            Pack(writer, key);
            Pack(writer, item);
        }
    } else {
        writer.ArrayHeader(FieldCount<T>());
        ForEachField(value, [&](std::string_view, const auto& field) { Pack(writer, field); });
    }
}

// What the array or the map holds for the field at that position and of that name. Of repeated names the last counts.
std::optional<MessagePackValue> FindMember(MessagePackValue record, std::size_t position, std::string_view name);

template <class T>
T Unpack(MessagePackValue packed) {
    T value{};
    if (Nullable<T> && packed.IsNil()) return value;

    if constexpr (std::same_as<T, bool>) {
        value = packed.AsBool();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(packed.AsInt());
    } else if constexpr (std::same_as<T, float>) {
        value = Checked(packed.AsFloat());
    } else if constexpr (std::same_as<T, std::string>) {
        value = packed.AsText();
    } else if constexpr (std::same_as<T, Vec3>) {
        const auto [x, y, z] = Unpack<VectorFields>(packed);
        value = {x, y, z};
    } else if constexpr (std::same_as<T, Quat>) {
        const auto [w, x, y, z] = Unpack<QuaternionFields>(packed);
        value = {w, x, y, z};
    } else if constexpr (IsA<T, std::optional>) {
        value = Unpack<typename T::value_type>(packed);
    } else if constexpr (IsA<T, std::vector>) {
        for (std::size_t index = 0; index < packed.ArraySize(); ++index) {
            value.push_back(Unpack<typename T::value_type>(packed.Item(index)));
        }
    } else if constexpr (IsA<T, OrderedMap>) {
        for (std::size_t index = 0; index < packed.MapSize(); ++index) {
            value[Unpack<typename T::key_type>(packed.KeyAt(index))] =
                Unpack<typename T::mapped_type>(packed.ValueAt(index));
        }
    } else {
        std::size_t position = 0;
        ForEachField(value, [&]<class Field>(std::string_view name, Field& field) {
            const std::optional<MessagePackValue> member = FindMember(packed, position++, name);
            try {
                if (member) field = Unpack<Field>(*member);
            } catch (const std::exception& fault) {
                FailInMember(name, fault);
            }
        });
    }
    return value;
}

}  // namespace Tavrin::Ostra::Client::RecordSerializer
